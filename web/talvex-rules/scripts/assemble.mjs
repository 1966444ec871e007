// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// Run by the build once the module is linked: assembles the package in the
// build folder, as npm packs it: the files package.json lists, taken from
// here, the module (dist/talvex_rules.mjs and .wasm) and the project's
// licence; scripts/generate-table.mjs then writes the table into its dist/.
// Its package.json is this one without the scripts, which serve this folder.
// Usage: node assemble.mjs --module FILE.mjs --wasm FILE.wasm --licence FILE --out FOLDER
import { copyFileSync, cpSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const sources = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const option = (name) => {
  const at = process.argv.indexOf(`--${name}`);
  if (at < 0 || at + 1 >= process.argv.length) throw new Error(`assemble.mjs: --${name} is needed (the build passes it)`);
  return resolve(process.argv[at + 1]);
};
const [module, wasm, licence, out] = ['module', 'wasm', 'licence', 'out'].map(option);

const { scripts, ...manifest } = JSON.parse(readFileSync(join(sources, 'package.json'), 'utf8'));
// Made anew: a file gone from the sources is gone from the package.
rmSync(out, { recursive: true, force: true });
mkdirSync(join(out, 'dist'), { recursive: true });
for (const entry of manifest.files) {
  if (entry.startsWith('dist/') || entry === 'LICENSE') continue; // built, or the project's: below
  cpSync(join(sources, entry), join(out, entry), { recursive: true });
}
writeFileSync(join(out, 'package.json'), `${JSON.stringify(manifest, null, 2)}\n`);
copyFileSync(module, join(out, 'dist/talvex_rules.mjs'));
copyFileSync(wasm, join(out, 'dist/talvex_rules.wasm'));
copyFileSync(licence, join(out, 'LICENSE'));
