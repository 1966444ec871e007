#!/usr/bin/env bash
# Installs what is missing, builds everything (benchmarks included, so they
# keep compiling) and runs every test through ctest, headless.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

talvex_install_missing
talvex_build build -DTALVEX_BUILD_TESTS=ON -DTALVEX_BUILD_BENCH=ON
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300 "$@"
