#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Talvex Aide developers
"""Start-up time and peak memory of the real window against a bare Qt window.

Runs the programs alternately, side by side in one run, and prints the
fastest and median wall times, the median CPU time (user and system) and the
median peak resident memory of each, and their ratios to the bare window.
"talvex" opens the window as a player first sees it; "all tabs" also opens
every tab once before quitting (each page makes its controls when first
shown), the memory of a window in full use.
Usage: bench/startup.py BUILD_DIR [RUNS]
"""
import os
import statistics
import subprocess
import sys
import time


def measure(program, env):
    start = time.perf_counter()
    proc = subprocess.Popen(program, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    elapsed = time.perf_counter() - start
    if status != 0:
        sys.exit(f"{' '.join(program)} failed with status {status}")
    return elapsed, usage.ru_utime + usage.ru_stime, usage.ru_maxrss  # kilobytes on Linux


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    programs = {
        "bare": [f"{build}/bench/startup_bare"],
        "talvex": [f"{build}/bench/startup_talvex"],
        "all tabs": [f"{build}/bench/startup_talvex", "--every-tab"],
    }
    results = {name: ([], [], []) for name in programs}
    for name, program in programs.items():  # warm the caches once
        measure(program, env)
    for _ in range(runs):
        for name, program in programs.items():
            for series, value in zip(results[name], measure(program, env)):
                series.append(value)
    print(f"platform {env['QT_QPA_PLATFORM']}, {runs} runs each")
    for name, (t, c, m) in results.items():
        print(f"  {name:8s} time min {min(t) * 1000:6.1f} ms, median {statistics.median(t) * 1000:6.1f} ms;"
              f" CPU median {statistics.median(c) * 1000:6.1f} ms;"
              f" peak memory median {statistics.median(m) / 1024:5.1f} MiB")
    bare = results["bare"]
    for name, (t, c, m) in results.items():
        if name == "bare":
            continue
        print(f"  ratio {name:8s} time min {min(t) / min(bare[0]):.2f} x, median"
              f" {statistics.median(t) / statistics.median(bare[0]):.2f} x;"
              f" CPU median {statistics.median(c) / statistics.median(bare[1]):.2f} x;"
              f" memory median {statistics.median(m) / statistics.median(bare[2]):.3f} x")

if __name__ == "__main__":
    main()
