#!/usr/bin/env bash
# Installs what is missing, builds Blob Tank and starts it. Arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build-release" -DCMAKE_BUILD_TYPE=Release -DBT_TESTS=OFF -DBT_BENCH=OFF >/dev/null
cmake --build "$root/build-release" -j "$(nproc)" --target blobtank
exec "$root/build-release/blobtank" "$@"
