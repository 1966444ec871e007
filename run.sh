#!/usr/bin/env bash
# Installs what is missing, builds, and opens the Talvex Aide window.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

talvex_install_missing
talvex_build build -DTALVEX_BUILD_TESTS=OFF

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display to open the window on: run ./run.sh from a desktop session, or start a virtual one first (apt-get install xvfb; Xvfb :99 & export DISPLAY=:99)." >&2
  exit 1
fi
exec ./build/talvex-aide
