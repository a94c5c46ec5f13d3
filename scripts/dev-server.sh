#!/usr/bin/env bash
# Starts the development web server the developer tools read their working texts from (the pose
# editor's communication/pmex.txt): read-only, on 127.0.0.1 only, serving the folder given
# (default: dev/ of the source tree), on port 8888, where the tools look for it. It is built into
# build/dev the first time (never in a release build).
#
#   scripts/dev-server.sh [FOLDER]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
root="${1:-$here/dev}"
build="$here/build/dev"
if [ ! -x "$build/vop_dev_server" ]; then
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DVOP_TESTS=OFF -DVOP_SDL=OFF >/dev/null
  cmake --build "$build" --target vop_dev_server -j "${JOBS:-$(nproc)}"
fi
exec "$build/vop_dev_server" --root "$root" --port 8888
