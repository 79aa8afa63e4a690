#!/bin/sh
# Renders every sprite with SDL2_image's SVG loader (the game's rasteriser) and lays them
# out on one contact sheet. Usage: tools/art/contact_sheet.sh [out.png]
# Needs: gcc, sdl2-config, SDL2_image, ImageMagick's montage.
set -e
here=$(cd "$(dirname "$0")" && pwd)
sprites="$here/../../assets/sprites"
out=${1:-/tmp/blobtank_sprites.png}
work=$(mktemp -d)
gcc -O2 -o "$work/svg2png" "$here/svg2png.c" $(sdl2-config --cflags --libs) -lSDL2_image
set --
for f in "$sprites"/*.svg; do
    set -- "$@" "$f" "$work/$(basename "$f" .svg).png"
done
"$work/svg2png" "$@"
montage -background '#2d6e8e' -fill white -pointsize 13 -label '%t' "$work"/*.png \
    -geometry '200x200>+6+6' -tile 10x "$out"
rm -rf "$work"
echo "$out"
