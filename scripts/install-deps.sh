#!/usr/bin/env bash
# Installs the Debian packages Blob Tank needs to build, run and test, skipping
# those already there (Xvfb: the desktop window's test on an X server of its
# own). Runs apt-get as root, or through sudo. Exits 1 when apt-get fails, 3
# when npm does (--web), saying what was needed and what to do.
#
#   scripts/install-deps.sh          the desktop game and its tests
#   scripts/install-deps.sh --web    also the browser build and its test:
#                                    Emscripten, Node with npm, Chromium, and
#                                    the test driver from npm (tests/web)
#   scripts/install-deps.sh --fuzz   also what scripts/fuzz.sh needs (clang
#                                    with libFuzzer)
#   scripts/install-deps.sh --picture  also ImageMagick, which
#                                    scripts/readme-picture.sh puts the
#                                    README's picture together with
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

web=false
fuzz=false
picture=false
for arg in "$@"; do
  case "$arg" in
    --web) web=true ;;
    --fuzz) fuzz=true ;;
    --picture) picture=true ;;
    *) echo "usage: $0 [--web] [--fuzz] [--picture]" >&2; exit 2 ;;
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
if $picture; then
  packages+=(imagemagick)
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
  if ! "${as_root[@]}" apt-get update -q || ! "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"; then
    echo "install-deps: apt-get could not install: ${missing[*]}" >&2
    echo "  They come from Debian 12's own archive (the machine's apt sources); apt-get's" >&2
    echo "  message above says what went wrong. Install them by hand and run this again." >&2
    exit 1
  fi
fi

if $web; then
  # The browser test's driver, at the versions of the committed lock file.
  # Reinstalled only when the lock file changed since the last install.
  driver="$root/tests/web"
  stamp="$driver/node_modules/.installed-lock"
  if ! cmp -s "$driver/package-lock.json" "$stamp" 2>/dev/null; then
    echo "Installing the browser test driver (npm ci in tests/web)"
    if ! (cd "$driver" && npm ci --no-audit --no-fund --loglevel=error); then
      wanted=$(node -p 'Object.entries(require(process.argv[1]).dependencies || {}).map(([n, v]) => n + " " + v).join(", ")' \
               "$driver/package.json" 2>/dev/null || echo "see tests/web/package.json")
      registry=$(cd "$driver" && npm config get registry 2>/dev/null || echo "unknown")
      cat >&2 <<END
install-deps: npm could not install the browser test's driver into tests/web/node_modules:
  $wanted (exact versions in tests/web/package-lock.json), which drives
  Chromium through the browser build's tests. npm fetches it from its registry,
  here $registry, and could not (its message is above).
  If that registry cannot be reached from this machine, point npm elsewhere:
    another registry or a mirror of it:  npm config set registry URL
                                         (or, for one run: export npm_config_registry=URL)
    through a proxy:                     export https_proxy=http://HOST:PORT
                                         (or: npm config set https-proxy http://HOST:PORT)
    a proxy that signs with its own      npm config set cafile FILE
    certificate (SELF_SIGNED_CERT_...):  (or: export NODE_EXTRA_CA_CERTS=FILE), FILE its
                                         certificate or the system's bundle holding it
  then run the command again. Only the browser build's tests need it.
END
      exit 3
    fi
    cp "$driver/package-lock.json" "$stamp"
  fi
fi
