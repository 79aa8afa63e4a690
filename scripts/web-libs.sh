#!/usr/bin/env bash
# Builds SDL2, SDL2_image, SDL2_ttf (with FreeType) and SDL2_mixer for the
# browser (Emscripten, static) from Debian's own source packages, and installs
# them into a cache folder outside the tree. Prints that folder on its last line.
#
# The sources come through a private apt configuration (the machine's own
# package sources turned into source lists), so nothing of the system's apt
# setup or package lists changes. A finished cache is reused as it is; delete
# the folder to rebuild it.
#
#   BT_WEB_LIBS   the cache folder (default: ~/.cache/blobtank/web-libs-<key>)
#   BT_JOBS       parallel build jobs (default: the number of cores)
set -euo pipefail

export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

command -v emcmake >/dev/null || { echo "web-libs: emscripten is not installed (scripts/install-deps.sh --web)" >&2; exit 1; }

# The cache is keyed by this script and the compiler, so a change to either
# builds afresh instead of mixing old and new.
key=$( { cat "$0"; emcc --version 2>/dev/null | head -n1; } | sha256sum | cut -c1-12)
prefix=${BT_WEB_LIBS:-${XDG_CACHE_HOME:-$HOME/.cache}/blobtank/web-libs-$key}
jobs=${BT_JOBS:-$(nproc)}

# One build at a time; a second caller waits and then finds the cache ready.
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/bt-web-libs.XXXXXX")
trap 'rm -rf "$work"' EXIT
log="$work/build.log"
fail() {
  echo "web-libs: $1 failed; the end of its log:" >&2
  tail -n 40 "$log" >&2
  exit 1
}

# --- the sources, through a private apt configuration ---------------------
apt_dir="$work/apt"
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
shopt -s nullglob
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] || continue
  sed -nE 's/^[[:space:]]*deb[[:space:]]+/deb-src /p' "$f" >>"$apt_dir/sources.list.d/machine.list"
done
for f in /etc/apt/sources.list.d/*.sources; do
  sed -E 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
done
shopt -u nullglob
apt_opts=(-q -o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
          -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache")
# As root apt downloads as the _apt user, who cannot write into our folder.
[ "$(id -u)" -eq 0 ] && apt_opts+=(-o APT::Sandbox::User=root)

echo "web-libs: fetching Debian's sources of SDL2, SDL2_image, SDL2_ttf, SDL2_mixer and FreeType" >&2
apt-get "${apt_opts[@]}" update >"$log" 2>&1 || fail "apt-get update (private source lists)"
mkdir -p "$work/src"
(cd "$work/src" && apt-get "${apt_opts[@]}" source libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype) \
  >>"$log" 2>&1 || fail "apt-get source"
src() { find "$work/src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -n1; }

# FreeType with only what the game's one TrueType font needs: the TrueType
# driver and its tables, the auto-hinter (light hinting) and the anti-aliased
# rasteriser. The other font formats would only make the download larger.
cat >"$(src freetype)/include/freetype/config/ftmodule.h" <<'END'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
END

# --- building --------------------------------------------------------------
rm -rf "$prefix"
mkdir -p "$prefix"
common=(-G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
        -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix"
        -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF
        -DCMAKE_C_FLAGS="-O2")

build() {  # name source-dir cmake-options...
  local name=$1 dir=$2
  shift 2
  echo "web-libs: building $name" >&2
  emcmake cmake -S "$dir" -B "$work/build-$name" "${common[@]}" "$@" >>"$log" 2>&1 || fail "configuring $name"
  cmake --build "$work/build-$name" -j "$jobs" >>"$log" 2>&1 || fail "building $name"
  cmake --install "$work/build-$name" >>"$log" 2>&1 || fail "installing $name"
}

# SDL without what the game never asks of it in a browser: game controllers,
# force feedback, sensors, the battery and the like; blits from palettes,
# blended blits (the canvas composes its own), run-length encoded surfaces,
# YUV video and the generated blitters for every pair of formats (conversions
# take the general path); and the C library's iconv with its tables for Asian
# character sets (SDL's own handles UTF-8).
build SDL2 "$(src libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF -DSDL_SYSTEM_ICONV=OFF \
  -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_MISC=OFF \
  -DCMAKE_C_FLAGS="-O2 -DSDL_HAVE_BLIT_0=0 -DSDL_HAVE_BLIT_1=0 -DSDL_HAVE_BLIT_A=0 -DSDL_HAVE_BLIT_N_RGB565=0 \
-DSDL_HAVE_BLIT_AUTO=0 -DSDL_HAVE_RLE=0 -DSDL_HAVE_YUV=0"
build freetype "$(src freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build SDL2_image "$(src libsdl2-image)" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_PNG=ON \
  -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
  -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
  -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
build SDL2_ttf "$(src libsdl2-ttf)" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
build SDL2_mixer "$(src libsdl2-mixer)" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF

touch "$prefix/.complete"
echo "web-libs: ready in $prefix" >&2
echo "$prefix"
