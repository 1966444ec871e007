// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The talvex-rules module in the tests' own process, to check the page
// against: bundled into a test, it would look for its .wasm beside the
// bundle, so it is handed the bytes from the package the build assembled.

import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { loadRules } from 'talvex-rules';

// scripts/test.mjs says where the package is.
const PACKAGE_FOLDER = process.env.TALVEX_RULES_PACKAGE ?? '';

/** Loads the module once, before any session or check of the tests. */
export async function loadRulesForTests(): Promise<void> {
  if (!PACKAGE_FOLDER) throw new Error('TALVEX_RULES_PACKAGE names the talvex-rules package: run the tests with scripts/test.mjs');
  await loadRules({ wasmBinary: readFileSync(join(PACKAGE_FOLDER, 'dist/talvex_rules.wasm')) });
}
