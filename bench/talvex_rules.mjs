// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The talvex-rules module as a script meets it, figures to read (never a
// pass/fail test):
//   node bench/talvex_rules.mjs PACKAGE [build]
// (PACKAGE: the talvex-rules package the wasm build assembled,
// build-wasm/web/talvex-rules; build: the dev build, for the native figure)
// - its size, the .wasm and its JavaScript, raw and gzip -9;
// - loading it and creating a session, in fresh Node processes (the median
//   of 15);
// - one "Resolve Combat" on Ground, alone and with its snapshot, the median
//   of 2000 after 200 to warm up;
// - the Ground chances of a surprise-heavy attack (9 against 4, ratings 5 and
//   2, hedgehog 1, close, overrun), the median of 200 after 200 to warm up,
//   beside the native figure of the same input from build/bench/bench_chances
//   in the same run. V8 runs WebAssembly through its baseline compiler first
//   and optimises a function once it is hot: the chances' code reaches its
//   optimised speed after about 200 calls, and takes up to twice as long before.
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { performance } from 'node:perf_hooks';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';

const root = join(dirname(fileURLToPath(import.meta.url)), '..');
if (!process.argv[2]) {
  console.error('usage: node bench/talvex_rules.mjs PACKAGE [build]   (PACKAGE: e.g. build-wasm/web/talvex-rules)');
  process.exit(2);
}
const rules = resolve(process.argv[2]);
const dist = join(rules, 'dist');
const build = process.argv[3] ?? join(root, 'build');

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};
const kB = (bytes) => `${(bytes / 1000).toFixed(1)} kB`;

// Size.
let raw = 0;
let zipped = 0;
for (const file of ['talvex_rules.wasm', 'talvex_rules.mjs']) {
  const bytes = readFileSync(join(dist, file));
  raw += bytes.length;
  zipped += gzipSync(bytes, { level: 9 }).length;
}
console.log(`module size: ${kB(raw)} raw (target 400 kB), ${kB(zipped)} gzipped (target 150 kB)`);

// Load and a first session, each in a process of its own.
const loadScript = `
  const start = performance.now();
  const { createSession } = await import(${JSON.stringify(pathToFileURL(join(rules, 'index.js')).href)});
  const session = await createSession({ seed: 1 });
  console.log(performance.now() - start);
  session.dispose();`;
const loads = [];
for (let i = 0; i < 15; ++i)
  loads.push(Number(execFileSync(process.execPath, ['--input-type=module', '-e', loadScript]).toString()));
console.log(`load and create a session: ${median(loads).toFixed(1)} ms median (target 50 ms)`);

const { createSession } = await import(pathToFileURL(join(rules, 'index.js')).href);
const session = await createSession({ seed: 12345 });

// One Ground resolution, alone and with the snapshot of what it shows.
const presses = [];
const shown = [];
for (let i = 0; i < 2200; ++i) {
  const start = performance.now();
  session.press('bResolveCombat');
  const pressed = performance.now();
  session.snapshot('ground');
  if (i >= 200) {
    presses.push(pressed - start);
    shown.push(performance.now() - start);
  }
}
console.log(`one Resolve Combat: ${median(presses).toFixed(4)} ms median (target 0.05 ms); `
            + `with the snapshot of the tab: ${median(shown).toFixed(4)} ms`);

// The Ground chances of a surprise-heavy attack, against the native build.
for (const [control, value] of [['tAttCF', '9'], ['tDefCF', '4'], ['tAttAR', '5'], ['tDefAR', '2'], ['tDefHog', '1'],
                                ['cbTerrain', 'Close'], ['cbOverrun', true]])
  session.set(control, value);
const chances = [];
for (let i = 0; i < 400; ++i) {
  const start = performance.now();
  session.chances('ground');
  if (i >= 200)
    chances.push(performance.now() - start);
}
const wasmChances = median(chances);
let native = NaN;
try {
  const out = execFileSync(join(build, 'bench', 'bench_chances'),
                           ['--benchmark_filter=^Ground/', '--benchmark_format=json']).toString();
  const entry = JSON.parse(out).benchmarks.find((b) => b.aggregate_name === 'median');
  native = entry.real_time / (entry.time_unit === 'ms' ? 1 : entry.time_unit === 'us' ? 1e3 : 1e6);
} catch {
  // No dev build: the native figure is left out.
}
console.log(`Ground chances, surprise-heavy: ${wasmChances.toFixed(3)} ms median in WebAssembly, `
            + `${native.toFixed(3)} ms native: ${(wasmChances / native).toFixed(2)}x (target 2x)`);
session.dispose();
