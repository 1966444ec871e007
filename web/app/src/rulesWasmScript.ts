// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The rules' bytes for a page opened from its folder, where they cannot be
// fetched: a script of their own, loaded only there.

import bytes from 'talvex:rules-wasm';

(window as unknown as { talvexRulesWasm: Uint8Array }).talvexRulesWasm = bytes;
