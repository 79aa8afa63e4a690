#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer on) and runs them all at once for SECONDS each
# (default 60): the progress file's parser, the roster's parser, the game
# started on fuzzed save files and the portable save's import. Not part of
# ./scripts/test.sh.
#   ./scripts/fuzz.sh [SECONDS]
# Findings (crash-*, leak-*, timeout-*) and the logs land in build-fuzz/runs/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
"$root/scripts/install-deps.sh" --fuzz
build="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBT_FUZZ=ON \
  -DBT_TESTS=OFF -DBT_BENCH=OFF >/dev/null
cmake --build "$build" -j 8 --target progress_fuzz roster_fuzz game_fuzz portable_fuzz
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
runs="$build/runs"
mkdir -p "$runs"
declare -A seeds=([progress_fuzz]=progress [roster_fuzz]=roster [game_fuzz]=game [portable_fuzz]=portable)
pids=()
for target in progress_fuzz roster_fuzz game_fuzz portable_fuzz; do
  corpus="$runs/corpus-$target"
  mkdir -p "$corpus"
  (cd "$runs" && "$build/fuzz/$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
     -print_final_stats=1 "$corpus" "$root/fuzz/seeds/${seeds[$target]}" >"$runs/$target.log" 2>&1) &
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || status=1
done
for target in progress_fuzz roster_fuzz game_fuzz portable_fuzz; do
  runs_done=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$runs/$target.log" | grep -o '[0-9]*$' || echo '?')
  if grep -q 'ERROR: libFuzzer\|SUMMARY: .*Sanitizer\|==ERROR' "$runs/$target.log"; then
    echo "$target: FOUND A PROBLEM after $runs_done runs (see $runs/$target.log)"
    status=1
  else
    echo "$target: clean, $runs_done runs in ${seconds}s"
  fi
done
exit $status
