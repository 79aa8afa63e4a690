#!/usr/bin/env bash
# Makes docs/blobtank.png, the README's picture: three moments of one scripted
# game rendered by the headless driver (the tank while a rock is mined, the
# shop, the spin wheel), side by side. Run it again when the game's look
# changes; it builds build-release/ as play.sh does and needs ImageMagick
# (install-deps.sh --picture).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" --picture
cmake -S "$root" -B "$root/build-release" -DCMAKE_BUILD_TYPE=Release -DBT_TESTS=OFF -DBT_BENCH=OFF >/dev/null
cmake --build "$root/build-release" -j "$(nproc)" --target blobtank
work=$(mktemp -d "${TMPDIR:-/tmp}/blobtank-picture.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Four blobs, a coin rock in view being mined, coins to spend.
"$root/build-release/blobtank" sim --seed 3 --save-dir "$work/save" --script - <<END
wait 121
set coins 1250
spawn blob_blue 330 1150
spawn blob_blue 760 1300
spawn rock_coins 600 1700 -50
wait 100
tap_kind rock_coins
wait 31
tap_kind rock_coins
wait 10
screenshot $work/tank.png
wait 40
tap_kind btn_shop
wait 30
screenshot $work/shop.png
tap_kind btn_shop
wait 10
tap_kind btn_spin
wait 60
screenshot $work/wheel.png
END

mkdir -p "$root/docs"
convert "$work/tank.png" "$work/shop.png" "$work/wheel.png" -resize 360x -bordercolor white -border 6 +append \
  -strip -dither FloydSteinberg -colors 256 PNG8:"$root/docs/blobtank.png"
echo "readme-picture: docs/blobtank.png"
