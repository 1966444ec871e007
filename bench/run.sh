#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Talvex Aide developers
# Runs the benchmarks built by ./test.sh and prints their figures. Start-up is
# measured offscreen and, when a display is there, on it too (the window is
# meant to be shown on a desktop: start Xvfb and set DISPLAY to measure that
# without one).
# Usage: bench/run.sh [BUILD [WASM_BUILD]]   (the dev and wasm presets' folders:
# build and build-wasm)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
wasm_build=${2:-build-wasm}
QT_QPA_PLATFORM=offscreen python3 bench/startup.py "$build"
if [ -n "${DISPLAY:-}" ]; then
  QT_QPA_PLATFORM=xcb python3 bench/startup.py "$build"
fi
QT_QPA_PLATFORM=offscreen "$build/bench/bench_log_append"
QT_QPA_PLATFORM=offscreen "$build/bench/bench_click_resolve"
QT_QPA_PLATFORM=offscreen "$build/bench/bench_first_tab_show"
"$build/bench/bench_chances"
QT_QPA_PLATFORM=offscreen "$build/bench/bench_chances_window"
# The browser edition, once the wasm preset has built its page (web/CMakeLists.txt).
if [ -f "$wasm_build/web/app/index.html" ] && [ -d web/app/node_modules ]; then
  node bench/web_page.mjs "$wasm_build/web/app"
fi
