// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// Runs the browser tests (test/*.test.ts) with Node's own test runner:
// esbuild, the page's bundler, turns them into JavaScript first, so the
// tests need no runner or TypeScript loader of their own. They try the page
// the build made, and import the talvex-rules package it assembled: the
// build hands over both folders, and the tests get the package's in
// TALVEX_RULES_PACKAGE (support/rules.ts).
// Usage: node scripts/test.mjs --page DIR --rules PACKAGE_DIR [NAME...]   (NAME: a test file's name without .test.ts)

import { spawnSync } from 'node:child_process';
import { readdirSync, rmSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import * as esbuild from 'esbuild';

const app = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const args = process.argv.slice(2);
const option = (name) => {
  const at = args.indexOf(`--${name}`);
  if (at < 0 || at + 1 >= args.length) {
    console.error(`test.mjs: --${name} is needed (ctest passes it)`);
    process.exit(2);
  }
  return resolve(args.splice(at, 2)[1]);
};
const page = option('page');
const rules = option('rules');
const wanted = new Set(args);
const tests = readdirSync(join(app, 'test'))
  .filter((name) => name.endsWith('.test.ts') && (wanted.size === 0 || wanted.has(name.replace(/\.test\.ts$/, ''))))
  .map((name) => join(app, 'test', name));
if (tests.length === 0) {
  console.error(`no test file matches ${[...wanted].join(' ')}`);
  process.exit(2);
}

// Inside node_modules, so that the tests' imports of playwright-core and axe-core resolve;
// one folder a run, as ctest runs several at once.
const out = join(app, `node_modules/.cache/talvex-web-tests-${process.pid}`);
rmSync(out, { recursive: true, force: true });
await esbuild.build({
  entryPoints: tests,
  outdir: out,
  outExtension: { '.js': '.mjs' },
  bundle: true,
  platform: 'node',
  format: 'esm',
  target: 'node20',
  packages: 'external',
  alias: { 'talvex-rules': rules },
  sourcemap: 'inline',
  logLevel: 'warning',
});
const built = readdirSync(out).filter((name) => name.endsWith('.test.mjs')).map((name) => join(out, name));
const run = spawnSync(process.execPath, ['--enable-source-maps', '--test', '--test-concurrency=1', ...built], {
  stdio: 'inherit',
  env: { ...process.env, TALVEX_WEB_PAGE: page, TALVEX_RULES_PACKAGE: rules },
});
rmSync(out, { recursive: true, force: true });
process.exit(run.status ?? 1);
