#!/usr/bin/env bash
# Runs the benchmarks built by ./test.sh and prints their figures.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
python3 bench/startup.py "$build"
QT_QPA_PLATFORM=offscreen "$build/bench/bench_log_append"
