#!/usr/bin/env bash
# Installs what is missing, builds Blob Tank (build-release/) and starts it.
# Arguments go to the program, so every option and subcommand of blobtank works
# through this script from a fresh clone:
#
#   ./scripts/play.sh --windowed                 the game in a window
#   ./scripts/play.sh --export-save FILE         blobtank --help lists the rest
#   ./scripts/play.sh sim --script FILE ...      the headless driver
#
# What installing and building print goes to standard error, so the program's
# own output (the driver's snapshots) is all that standard output carries.
#
#   BT_PROGRAM   a blobtank already built, run instead of building one (the
#                README's check, scripts/check-readme.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${BT_PROGRAM:-}
if [ -z "$program" ]; then
  {
    "$root/scripts/install-deps.sh"
    cmake -S "$root" -B "$root/build-release" -DCMAKE_BUILD_TYPE=Release -DBT_TESTS=OFF -DBT_BENCH=OFF >/dev/null
    cmake --build "$root/build-release" -j "$(nproc)" --target blobtank
  } >&2
  program=$root/build-release/blobtank
fi
exec "$program" "$@"
