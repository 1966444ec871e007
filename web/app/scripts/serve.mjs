// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// Serves the built page on 127.0.0.1 and says where to open it.
// Usage: node scripts/serve.mjs [--root DIR] [--port N]   (port 0: any free one; default 8080)

import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from './static-server.mjs';

const option = (name, fallback) => {
  const at = process.argv.indexOf(name);
  return at > 0 ? process.argv[at + 1] : fallback;
};

const root = option('--root', join(dirname(fileURLToPath(import.meta.url)), '../../../build-wasm/web'));
const { url } = await serve(root, option('--port', '8080'));
console.log(`Talvex Aide is served at ${url} : open it in a browser (Ctrl+C stops the server)`);
