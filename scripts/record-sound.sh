#!/usr/bin/env bash
# Records the game's sound over one fixed play and measures it. The recording
# is the mix exactly as the desktop and the browser play it: `blobtank sim
# --record` pulls the game's own mixer offline, one game frame's share at a
# time, so the same play always gives the same recording. mixmeter then checks
# that no sample reaches full scale, that every moment of the play sounds at
# least 6 dB over the music, and that the effects stand their margin above the
# music's typical loudness (11 dB by design, the clicks of buttons and switches 8;
# at least 10 and 7 are asked). The play is scripts/record-sound.play.
#
#   scripts/record-sound.sh [--build DIR] [OUT_DIR]
#     --build DIR  use the blobtank and mixmeter already built in DIR
#                  (default: build them in build-release)
#     OUT_DIR      where play.wav and play.wav.starts go (default: DIR/sound)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=""
out=""
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=${2:?}; shift 2 ;;
    -*) echo "usage: $0 [--build DIR] [OUT_DIR]" >&2; exit 2 ;;
    *) out=$1; shift ;;
  esac
done
if [ -z "$build" ]; then
  "$root/scripts/install-deps.sh"
  build="$root/build-release"
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBT_TESTS=OFF -DBT_BENCH=OFF >/dev/null
  cmake --build "$build" -j "$(nproc)" --target blobtank mixmeter
fi
out=${out:-$build/sound}
mkdir -p "$out"
save=$(mktemp -d "${TMPDIR:-/tmp}/bt-record-sound.XXXXXX")
trap 'rm -rf "$save"' EXIT

"$build/blobtank" sim --seed 3 --save-dir "$save" --script "$root/scripts/record-sound.play" \
  --record "$out/play.wav"
echo "recorded $out/play.wav"
moments=(coin pickaxe_hit item_drop purchase reward birth wave_start boss wave_cleared)
expect=()
for m in "${moments[@]}"; do expect+=(--expect "$m=10"); done
expect+=(--expect tap=7 --expect toggle=7)
"$build/tools/soundgen/mixmeter" "$out/play.wav" "${expect[@]}"
