#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, in phases:
#
#   1-3  the desktop's packages; the game, its tests and the benchmarks under
#        AddressSanitizer and UndefinedBehaviorSanitizer (build-test/), and
#        those tests
#   4-5  the game and its tests once more without the SDL platform, as on a
#        machine with no SDL at all (build-nosdl/)
#   6    the README's commands, as written, in a fresh copy of the checkout
#   7-10 the browser version: its packages (Emscripten, Chromium, the test
#        driver from npm), the SDL libraries built for it once, the page
#        (build-web/), and its tests in Chromium on a phone-sized touch screen
#
# The native suites come first, so a machine that cannot install the browser's
# part (no npm registry, no Chromium) still runs them; what could not run is
# named at the end, and the command then fails. Each phase has a heading and its
# time; the end has one line per suite and the sum of them.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
logs=$(mktemp -d "${TMPDIR:-/tmp}/blobtank-test.XXXXXX")
trap 'rm -rf "$logs"' EXIT
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# --- phases ------------------------------------------------------------------
phases=10
phase_no=0
phase_name=
phase_start=$SECONDS
timings=()
duration() { printf '%dm %02ds' $(($1 / 60)) $(($1 % 60)); }
end_phase() {
  [ -n "$phase_name" ] || return 0
  local took=$((SECONDS - phase_start))
  printf '=== [%d/%d] %s: %s\n' "$phase_no" "$phases" "$phase_name" "$(duration $took)"
  timings+=("$(printf '%-34s %s' "$phase_name" "$(duration $took)")")
  phase_name=
}
phase() {  # name, then what it is about
  end_phase
  phase_no=$((phase_no + 1))
  phase_name=$1
  phase_start=$SECONDS
  printf '\n=== [%d/%d] %s\n' "$phase_no" "$phases" "$1"
  [ $# -lt 2 ] || printf '    %s\n' "$2"
}
skip_phase() {  # name, why
  phase "$1"
  printf '    skipped: %s\n' "$2"
}

# --- suites ------------------------------------------------------------------
summary=()
passed=0
failed=0
not_run=0
# One suite's result from the closing line of ctest (or of check-readme.sh).
record() {  # name, log
  local line counts
  line=$(grep -E '[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$2" | tail -n1)
  if [ -n "$line" ]; then
    counts=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1 \2/' <<<"$line")
    set -- "$1" ${counts}
    pass_fail "$1" $(($3 - $2)) "$2"
  elif line=$(grep -E '^[0-9]+ passed, [0-9]+ failed$' "$2" | tail -n1) && [ -n "$line" ]; then
    set -- "$1" $(sed -E 's/^([0-9]+) passed, ([0-9]+) failed$/\1 \2/' <<<"$line")
    pass_fail "$1" "$2" "$3"
  else
    missing "$1" "it ran no test (see its output above)"
  fi
}
pass_fail() {  # name, passed, failed
  summary+=("$1: $2 passed, $3 failed")
  passed=$((passed + $2))
  failed=$((failed + $3))
}
missing() {  # name, why
  summary+=("$1: not run: $2")
  not_run=$((not_run + 1))
}
run_ctest() {  # name, build folder, ctest options...
  local name=$1 dir=$2
  shift 2
  ctest --test-dir "$dir" --output-on-failure "$@" 2>&1 | tee "$logs/$name.log"
  record "$name" "$logs/$name.log"
}

# --- the native suites -------------------------------------------------------
native_ok=true
phase "Packages for the desktop build" "Debian's packages (apt-get, as root or through sudo); none if all are there"
if ! "$root/scripts/install-deps.sh"; then
  native_ok=false
fi

build="$root/build-test"
built=false
if $native_ok; then
  phase "Sanitised build (build-test)" "the game, its tests and the benchmarks with ASan and UBSan"
  if cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DBT_SANITIZE=ON -DBT_WERROR=ON >/dev/null &&
     cmake --build "$build" -j "$jobs"; then
    built=true
  fi
else
  skip_phase "Sanitised build (build-test)" "the desktop's packages could not be installed"
fi
if $built; then
  phase "Sanitised tests"
  run_ctest sanitised "$build" -j "$jobs"
else
  skip_phase "Sanitised tests" "nothing was built"
  missing sanitised "the build failed or could not start (see above)"
fi

# No SDL: CMake is told the SDL packages do not exist, so it must not ask for them.
nosdl="$root/build-nosdl"
nosdl_built=false
if $native_ok; then
  phase "Build without SDL (build-nosdl)" "as on a machine with no SDL at all"
  if cmake -S "$root" -B "$nosdl" -DCMAKE_BUILD_TYPE=Debug -DBT_SDL=OFF -DBT_BENCH=OFF -DBT_WERROR=ON \
       -DCMAKE_DISABLE_FIND_PACKAGE_SDL2=ON -DCMAKE_DISABLE_FIND_PACKAGE_SDL2_image=ON \
       -DCMAKE_DISABLE_FIND_PACKAGE_SDL2_ttf=ON -DCMAKE_DISABLE_FIND_PACKAGE_SDL2_mixer=ON \
       -DCMAKE_DISABLE_FIND_PACKAGE_Fontconfig=ON --no-warn-unused-cli >/dev/null &&
     cmake --build "$nosdl" -j "$jobs"; then
    nosdl_built=true
  fi
else
  skip_phase "Build without SDL (build-nosdl)" "the desktop's packages could not be installed"
fi
if $nosdl_built; then
  phase "Tests without SDL"
  run_ctest no-sdl "$nosdl" -j "$jobs"
else
  skip_phase "Tests without SDL" "nothing was built"
  missing no-sdl "the build failed or could not start (see above)"
fi

if $built; then
  phase "README commands" "each command block of README.md, as written, in a fresh copy of the checkout"
  "$root/scripts/check-readme.sh" "$build/blobtank" 2>&1 | tee "$logs/readme.log"
  record readme "$logs/readme.log"
else
  skip_phase "README commands" "they run the program of the sanitised build, which is missing"
  missing readme "the sanitised build is missing"
fi

# --- the browser -------------------------------------------------------------
web_why=
phase "Packages for the browser build" \
  "Emscripten, Node.js, Chromium (Debian's packages) and the test driver (the npm registry)"
"$root/scripts/install-deps.sh" --web
case $? in
  0) ;;
  3) web_why="npm could not install the browser test's driver (the message of phase 7 says why and what to do)" ;;
  *) web_why="Debian's packages for it could not be installed (the message of phase 7 says which)" ;;
esac
if [ -z "$web_why" ]; then
  phase "Browser libraries" "SDL2, SDL2_image, SDL2_ttf, SDL2_mixer and FreeType for Emscripten, from Debian's sources: \
built once (about 5 minutes on 4 cores), then reused from ~/.cache/blobtank/"
  export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
  "$root/scripts/web-libs.sh" >/dev/null
  libs_status=$?
  if [ "$libs_status" -ne 0 ]; then
    echo "scripts/web-libs.sh failed (exit status $libs_status)"
    web_why="the SDL libraries for the browser could not be built (see above)"
  fi
else
  skip_phase "Browser libraries" "$web_why"
fi
if [ -z "$web_why" ]; then
  phase "Browser build (build-web)" "the page, and the program for Node.js the tests compare with the native one"
  native=()
  $built && native=(--native "$build/blobtank")
  "$root/scripts/web.sh" --build-only --werror "${native[@]}" || web_why="the browser build failed (see above)"
else
  skip_phase "Browser build (build-web)" "$web_why"
fi
if [ -z "$web_why" ]; then
  phase "Browser tests" "the page in Chromium on a phone-sized touch screen"
  run_ctest browser "$root/build-web"
else
  skip_phase "Browser tests" "$web_why"
  missing browser "$web_why"
fi
end_phase

# --- summary -----------------------------------------------------------------
printf '\n=== Summary (%s in all)\n' "$(duration $SECONDS)"
printf '    %s\n' "${timings[@]}"
printf '%s\n' "${summary[@]}"
status=0
[ "$failed" -eq 0 ] && [ "$not_run" -eq 0 ] || status=1
if [ "$not_run" -gt 0 ]; then
  suites=suites
  [ "$not_run" -eq 1 ] && suites=suite
  echo "Not everything ran, so the command fails: the lines above say what was left out and why."
  echo "$passed passed, $failed failed, $not_run $suites not run"
else
  echo "$passed passed, $failed failed"
fi
exit $status
