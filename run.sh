#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Talvex Aide developers
# Installs what is missing, builds, and opens the Talvex Aide window.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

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
