// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// Before npm packs this folder: it holds the package's sources only, never the
// module built from them. The build assembles the whole package in its own
// folder (scripts/assemble.mjs), and that is the one to pack.
console.error('talvex-rules is packed from the folder the build assembles it in: build it ' +
  '(cmake --preset wasm && cmake --build --preset wasm), then npm pack build-wasm/web/talvex-rules');
process.exit(1);
