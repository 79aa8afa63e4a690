#!/usr/bin/env bash
# Builds the browser version of Blob Tank and serves it on localhost.
#
#   scripts/web.sh [--port N]      build, then serve on http://127.0.0.1:N/ (default 8080)
#   --host ADDRESS                 serve on ADDRESS instead: one of this machine's
#                                  addresses, or 0.0.0.0 for all of them, so a
#                                  phone on the same network can open the game
#   scripts/web.sh --build-only    build only: the page is in build-web/site/
#   --native PROGRAM               the desktop program the web tests compare
#                                  with and carry games to (scripts/test.sh)
#   --werror                       compiler warnings are errors (scripts/test.sh)
#
# Installs what is missing first (Emscripten, Node.js, Chromium; see
# install-deps.sh --web) and builds the SDL libraries for the browser once
# into a cache outside the tree (scripts/web-libs.sh).
#
#   BT_DRY_RUN=1   check the arguments, say what would be done, and stop (the
#                  README's check, scripts/check-readme.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
port=8080
host=127.0.0.1
serve=true
native=()
werror=()
while [ $# -gt 0 ]; do
  case "$1" in
    --port) port=$2; shift 2 ;;
    --host) host=$2; shift 2 ;;
    --build-only) serve=false; shift ;;
    --native) native=(-DBT_NATIVE_BLOBTANK="$2"); shift 2 ;;
    --werror) werror=(-DBT_WERROR=ON); shift ;;
    *) echo "usage: $0 [--port N] [--host ADDRESS] [--build-only] [--native PROGRAM] [--werror]" >&2; exit 2 ;;
  esac
done
case "$port" in ''|*[!0-9]*) echo "web.sh: --port takes a number, not '$port'" >&2; exit 2 ;; esac
if [ -n "${BT_DRY_RUN:-}" ]; then
  if $serve; then echo "web.sh: would build the browser version and serve it on http://$host:$port/"
  else echo "web.sh: would build the browser version into build-web/site/"; fi
  exit 0
fi

"$root/scripts/install-deps.sh" --web
# Emscripten's optimised links need Debian's acorn, found through NODE_PATH.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
libs=$("$root/scripts/web-libs.sh" | tail -n1)
build="$root/build-web"
emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBT_WEB_LIBS="$libs" "${native[@]}" "${werror[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)"
$serve || exit 0
echo "Blob Tank in the browser: open the address below (Ctrl+C stops the server)."
case "$host" in
  127.*|localhost|::1) ;;
  *) echo "Over plain HTTP from another device the game plays and keeps its saves, but it neither" \
          "starts offline nor installs: browsers allow those on https:// and localhost only." ;;
esac
exec node "$root/web/serve.mjs" "$build/site" "$port" "$host"
