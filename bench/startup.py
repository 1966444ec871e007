#!/usr/bin/env python3
"""Start-up time and peak memory of the real window against a bare Qt window.

Runs the two programs alternately, side by side in one run, and prints the
median wall time and the median peak resident memory of each, and the ratios.
Usage: bench/startup.py BUILD_DIR [RUNS]
"""
import os
import statistics
import subprocess
import sys
import time


def measure(program, env):
    start = time.perf_counter()
    proc = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    elapsed = time.perf_counter() - start
    if status != 0:
        sys.exit(f"{program} failed with status {status}")
    return elapsed, usage.ru_maxrss  # kilobytes on Linux


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    programs = {"bare": f"{build}/bench/startup_bare", "talvex": f"{build}/bench/startup_talvex"}
    results = {name: ([], []) for name in programs}
    for name, program in programs.items():  # warm the caches once
        measure(program, env)
    for _ in range(runs):
        for name, program in programs.items():
            elapsed, rss = measure(program, env)
            results[name][0].append(elapsed)
            results[name][1].append(rss)
    med = {name: (statistics.median(t), statistics.median(m)) for name, (t, m) in results.items()}
    print(f"platform {env['QT_QPA_PLATFORM']}, {runs} runs each, medians")
    for name, (t, m) in med.items():
        print(f"  {name:7s} {t * 1000:7.1f} ms  {m / 1024:6.1f} MiB peak")
    print(f"  ratio   {med['talvex'][0] / med['bare'][0]:7.2f} x time  {med['talvex'][1] / med['bare'][1]:6.2f} x memory")


if __name__ == "__main__":
    main()
