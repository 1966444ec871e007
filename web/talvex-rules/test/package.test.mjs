// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// What `npm pack` makes of the package the build assembled: the built files
// with the README, the licence and the example, which a program that
// installs it loads by its name; and the sources' folder, which never holds
// the module, refuses to be packed.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { groundCombat } from './support/groundCombat.mjs';
import { packageFolder, rules } from './support/package.mjs';

const sources = fileURLToPath(new URL('..', import.meta.url));
const npm = (cwd, ...args) => spawnSync('npm', [...args, '--no-audit', '--no-fund'], { cwd, encoding: 'utf8' });

test('the packed package holds the built files, and installed it plays by its name', async () => {
  const scratch = mkdtempSync(join(tmpdir(), 'talvex-rules-installed-'));
  try {
    const packed = npm(packageFolder, 'pack', '--json', '--pack-destination', scratch);
    assert.equal(packed.status, 0, packed.stderr);
    const [{ filename, files }] = JSON.parse(packed.stdout);
    const paths = files.map((file) => file.path);
    for (const file of ['README.md', 'LICENSE', 'package.json', 'index.js', 'index.d.ts', 'dist/talvex_rules.mjs',
      'dist/talvex_rules.wasm', 'dist/table.js', 'dist/table.d.ts', 'examples/resolve.mjs'])
      assert.ok(paths.includes(file), `${file} in ${paths}`);
    assert.ok(!paths.some((file) => file.startsWith('test/') || file.startsWith('scripts/')), `${paths}`);
    const licence = readFileSync(join(packageFolder, 'LICENSE'), 'utf8');
    assert.equal(licence, readFileSync(new URL('../../../LICENSE', import.meta.url), 'utf8'));
    assert.match(licence, /^MIT License/);

    writeFileSync(join(scratch, 'package.json'), '{ "private": true, "type": "module" }\n');
    const installed = npm(scratch, 'install', '--offline', join(scratch, filename));
    assert.equal(installed.status, 0, installed.stderr);
    const script = `import { createSession } from 'talvex-rules';
      import { groundCombat } from ${JSON.stringify(new URL('support/groundCombat.mjs', import.meta.url).href)};
      console.log(JSON.stringify(groundCombat(await createSession({ seed: 12345 }))));`;
    const played = execFileSync(process.execPath, ['--input-type=module', '-e', script], { cwd: scratch, encoding: 'utf8' });
    assert.deepEqual(JSON.parse(played), groundCombat(await rules.createSession({ seed: 12345 })));
  } finally {
    rmSync(scratch, { recursive: true, force: true });
  }
});

test('the sources\' folder is not packed: it says where the package is', () => {
  const packed = npm(sources, 'pack', '--dry-run', '--json');
  assert.notEqual(packed.status, 0);
  assert.match(packed.stderr, /talvex-rules is packed from the folder the build assembles it in/);
  assert.doesNotMatch(packed.stdout, /"filename"/); // no package
});
