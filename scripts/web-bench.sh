#!/usr/bin/env bash
# The browser version's speed at a phone's pace (bench/browser_bench.mjs):
# builds the browser version and the desktop program, then plays the crowded
# tank and a wave-50 fight in Chromium with its processor slowed 1, 4 and 6
# times, and times the headless driver as WebAssembly against the native one.
# Not part of the test command; it takes a few minutes.
#
#   scripts/web-bench.sh [ARGS...]   ARGS go to the benchmark first, e.g.
#                                    --seconds 20, --rates 4, --scenes fight,
#                                    --scale 1 (a ninth of the pixels to draw),
#                                    --vs OTHER_BUILD/site (a before and after)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/web.sh" --build-only
cmake -S "$root" -B "$root/build-release" -DCMAKE_BUILD_TYPE=Release -DBT_TESTS=OFF -DBT_BENCH=OFF >/dev/null
cmake --build "$root/build-release" -j "$(nproc)" --target blobtank
exec node "$root/bench/browser_bench.mjs" "$@" --site "$root/build-web/site" \
  --ratio --native "$root/build-release/blobtank" --wasm "$root/build-web/blobtank.js"
