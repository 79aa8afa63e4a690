#!/usr/bin/env bash
# Installs what is missing, builds everything (tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, and the benchmarks) and runs every test; then
# builds the game and its tests once more without the SDL platform, as on a
# machine that has no SDL at all, and runs those too; last, builds the browser
# version and plays it in Chromium on a phone-sized touch screen.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" --web
build="$root/build-test"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DBT_SANITIZE=ON -DBT_WERROR=ON >/dev/null
cmake --build "$build" -j "$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"

# No SDL: CMake is told the SDL packages do not exist, so it must not ask for them.
nosdl="$root/build-nosdl"
cmake -S "$root" -B "$nosdl" -DCMAKE_BUILD_TYPE=Debug -DBT_SDL=OFF -DBT_BENCH=OFF -DBT_WERROR=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_SDL2=ON -DCMAKE_DISABLE_FIND_PACKAGE_SDL2_image=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_SDL2_ttf=ON -DCMAKE_DISABLE_FIND_PACKAGE_SDL2_mixer=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_Fontconfig=ON --no-warn-unused-cli >/dev/null
cmake --build "$nosdl" -j "$(nproc)"
ctest --test-dir "$nosdl" --output-on-failure -j "$(nproc)"

# The browser version (scripts/web.sh): its page in Chromium, and its headless
# driver against the native one.
"$root/scripts/web.sh" --build-only --werror --native "$build/blobtank"
ctest --test-dir "$root/build-web" --output-on-failure
