#!/usr/bin/env bash
# Runs every command block (```sh) of README.md as written, one after another,
# in a fresh copy of the checkout (its files as they are now) with a home folder
# of its own. A block fails when it exits with an error or leaves anything in
# the copy that git would see. Kept cheap:
#
#   - ./scripts/play.sh runs PROGRAM instead of building a program of its own
#     (BT_PROGRAM): the test command's own builds are what checks building;
#   - the desktop game (play.sh without sim, --help, --export-save or
#     --import-save) runs for four seconds on SDL's offscreen video and dummy
#     sound, and is then closed the way a desktop closes it (SIGTERM); a
#     sanitised program checks no leaks there, as the libraries under SDL
#     (D-Bus, the GL driver) hold memory to the end that is not ours to free;
#   - ./scripts/web.sh and ./scripts/fuzz.sh check their arguments and stop
#     (BT_DRY_RUN=1): the test command builds and tests the browser version
#     itself, and fuzzing is run on purpose;
#   - ./scripts/test.sh is the command that runs this check: not run again.
#
#   scripts/check-readme.sh PROGRAM
# Prints a line per block and, last, "N passed, N failed".
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -ne 1 ] || [ ! -x "$1" ]; then
  echo "usage: $0 PROGRAM   (a built blobtank)" >&2
  exit 2
fi
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d "${TMPDIR:-/tmp}/blobtank-readme.XXXXXX")
trap 'rm -rf "$work"' EXIT
copy="$work/checkout"
mkdir -p "$copy" "$work/home" "$work/tmp" "$work/blocks"

# --- the fresh copy: the files git knows of (or would add), as they are -------
if ! git -C "$root" rev-parse --git-dir >/dev/null 2>&1; then
  echo "check-readme: $root is not a git checkout, so there is no fresh copy to make" >&2
  echo "0 passed, 1 failed"
  exit 1
fi
(cd "$root" && git ls-files -z --cached --others --exclude-standard |
   while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
   tar --null -T - -cf -) | tar -xf - -C "$copy"
git -C "$copy" init -q
git -C "$copy" add -A
git -C "$copy" -c user.name=readme -c user.email=readme@localhost commit -qm "the checkout as it is"

# --- the blocks ----------------------------------------------------------------
awk -v dir="$work/blocks" '
  /^```sh[[:space:]]*$/ { n++; name = sprintf("%s/%02d", dir, n); print NR > (name ".line"); close(name ".line"); open = 1; next }
  open && /^```/ { open = 0; close(name ".sh"); next }
  open { print > (name ".sh") }
' "$root/README.md"

# How each command of a block is run (see the top of this file).
prepare() {  # block file
  echo 'desktop() { ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 timeout --preserve-status -s TERM 4 "$@"; }'
  local line first
  while IFS= read -r line; do
    case "$line" in
      ./scripts/test.sh*) line=": not run again: $line" ;;
      ./scripts/web.sh* | ./scripts/fuzz.sh*) line="BT_DRY_RUN=1 $line" ;;
      ./scripts/play.sh*)
        first=${line#./scripts/play.sh}
        first=${first%%#*}
        read -r first _ <<<"$first"
        case "${first:-}" in
          sim | --help | -h | --version | --export-save | --import-save) ;;
          *) line="desktop $line" ;;
        esac
        ;;
    esac
    printf '%s\n' "$line"
  done <"$1"
}

passed=0
failed=0
for block in "$work"/blocks/*.sh; do
  [ -e "$block" ] || continue
  at=$(cat "${block%.sh}.line")
  what=$(grep -m1 -v '^[[:space:]]*\(#\|$\)' "$block")
  prepare "$block" >"${block%.sh}.run"
  (cd "$copy" &&
     env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME HOME="$work/home" TMPDIR="$work/tmp" \
       BT_PROGRAM="$program" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
       bash -e -o pipefail "${block%.sh}.run") >"${block%.sh}.log" 2>&1
  status=$?
  left=$(git -C "$copy" status --porcelain)
  if [ "$status" -eq 0 ] && [ -z "$left" ]; then
    echo "readme: ok      line $at: $what"
    passed=$((passed + 1))
    continue
  fi
  failed=$((failed + 1))
  if [ "$status" -ne 0 ]; then
    echo "readme: FAILED  line $at: $what (exit status $status); its output ends:"
    tail -n 20 "${block%.sh}.log" | sed 's/^/    /'
  else
    echo "readme: FAILED  line $at: $what left files in the checkout:"
    sed 's/^/    /' <<<"$left"
  fi
  git -C "$copy" checkout -q -- . && git -C "$copy" clean -fdq
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
