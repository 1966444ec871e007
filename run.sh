#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Talvex Aide developers
# Installs what is missing, builds, and opens the Talvex Aide window.
# ./run.sh web builds the browser edition instead (the wasm preset's target
# talvex_web) and serves it on this machine (127.0.0.1, port TALVEX_WEB_PORT,
# default 8080) until Ctrl+C.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

if [ "${1:-}" = web ]; then
  mapfile -t npm_packages < <(talvex_npm_packages)
  talvex_install_missing "${TALVEX_WASM_PACKAGES[@]}" "${npm_packages[@]}" cmake ninja-build
  echo "Building the browser edition (minutes the first time, seconds after)..."
  talvex_build_preset web wasm
  # The build knows where it put the page, and serves it from there.
  exec cmake --build --preset web --target talvex_web_serve
fi

# Before anything is installed or built: without a display the window has
# nowhere to open.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display to open the window on: run ./run.sh from a desktop session, or start a virtual one first (apt-get install xvfb; Xvfb :99 & export DISPLAY=:99)." >&2
  exit 1
fi

# Only what building and running the program needs, in a build folder of its
# own (build-run/), so it never reconfigures the test build.
talvex_install_missing "${TALVEX_RUN_PACKAGES[@]}"
talvex_build_preset run
exec ./build-run/talvex-aide "$@"
