#!/usr/bin/env bash
# Installs the Debian packages Blob Tank needs to build, run and test, skipping
# those already there (Xvfb: the desktop window's test on an X server of its
# own). Runs apt-get as root, or through sudo.
#
#   scripts/install-deps.sh          the desktop game and its tests
#   scripts/install-deps.sh --web    also the browser build and its test:
#                                    Emscripten, Node with npm, Chromium, and
#                                    the test driver from npm (tests/web)
#   scripts/install-deps.sh --fuzz   also what scripts/fuzz.sh needs (clang
#                                    with libFuzzer)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

web=false
fuzz=false
for arg in "$@"; do
  case "$arg" in
    --web) web=true ;;
    --fuzz) fuzz=true ;;
    *) echo "usage: $0 [--web] [--fuzz]" >&2; exit 2 ;;
  esac
done

packages=(
  g++ cmake make pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libfontconfig-dev
  nlohmann-json3-dev libcli11-dev libgtest-dev libbenchmark-dev
  fonts-quicksand
  xvfb
)
if $web; then
  # emscripten needs node-acorn for its optimised links; dpkg-dev and
  # xz-utils unpack the source packages scripts/web-libs.sh builds from.
  packages+=(emscripten node-acorn nodejs chromium dpkg-dev xz-utils)
  # Some machines carry a Node.js build of their own that bundles npm and
  # conflicts with Debian's npm package: take Debian's only when there is none.
  command -v npm >/dev/null 2>&1 || packages+=(npm)
fi
if $fuzz; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then as_root=(sudo); elif [ ${#missing[@]} -gt 0 ]; then
    echo "These packages are missing and installing them needs root: ${missing[*]}" >&2
    exit 1
  fi
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update -q
  "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

if $web; then
  # The browser test's driver, at the versions of the committed lock file.
  # Reinstalled only when the lock file changed since the last install.
  driver="$root/tests/web"
  stamp="$driver/node_modules/.installed-lock"
  if ! cmp -s "$driver/package-lock.json" "$stamp" 2>/dev/null; then
    echo "Installing the browser test driver (npm ci in tests/web)"
    (cd "$driver" && npm ci --no-audit --no-fund --loglevel=error)
    cp "$driver/package-lock.json" "$stamp"
  fi
fi
