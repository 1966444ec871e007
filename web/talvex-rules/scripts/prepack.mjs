// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// Before npm packs the module: its built files must be there (a package
// without them cannot load), and the project's licence goes in beside them.
import { copyFileSync, existsSync } from 'node:fs';

const here = new URL('../', import.meta.url);
const built = ['dist/talvex_rules.mjs', 'dist/talvex_rules.wasm'];
if (!built.every((file) => existsSync(new URL(file, here)))) {
  console.error('talvex-rules is not built: build it first (cmake --preset wasm && cmake --build --preset wasm), then pack');
  process.exit(1);
}
copyFileSync(new URL('../../LICENSE', here), new URL('LICENSE', here));
