// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// What `npm pack` makes of the module: the built files with the README and
// the licence; and from a clone that was never built, nothing.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

const folder = fileURLToPath(new URL('..', import.meta.url));
const npm = (cwd, ...args) => spawnSync('npm', ['pack', '--dry-run', '--json', ...args], { cwd, encoding: 'utf8' });

test('the package holds the README, the licence and the built files', () => {
  const packed = npm(folder);
  assert.equal(packed.status, 0, packed.stderr);
  const files = JSON.parse(packed.stdout)[0].files.map((file) => file.path);
  for (const file of ['README.md', 'LICENSE', 'package.json', 'index.js', 'index.d.ts', 'dist/talvex_rules.mjs',
    'dist/talvex_rules.wasm', 'dist/table.js', 'dist/table.d.ts', 'examples/resolve.mjs'])
    assert.ok(files.includes(file), `${file} in ${files}`);
  assert.ok(!files.some((file) => file.startsWith('test/') || file.startsWith('scripts/')), `${files}`);
  const licence = readFileSync(join(folder, 'LICENSE'), 'utf8');
  assert.equal(licence, readFileSync(join(folder, '..', '..', 'LICENSE'), 'utf8'));
  assert.match(licence, /^MIT License/);
});

test('packing a clone that was never built fails, saying to build first', () => {
  const clone = mkdtempSync(join(tmpdir(), 'talvex-rules-unbuilt-'));
  try {
    for (const part of ['package.json', 'index.js', 'index.d.ts', 'README.md', 'scripts', 'examples'])
      cpSync(join(folder, part), join(clone, part), { recursive: true });
    const packed = npm(clone);
    assert.notEqual(packed.status, 0);
    assert.match(packed.stderr, /talvex-rules is not built: build it first/);
    assert.doesNotMatch(packed.stdout, /"filename"/); // no package
  } finally {
    rmSync(clone, { recursive: true, force: true });
  }
});
