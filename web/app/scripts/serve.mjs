// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// Serves the built page on 127.0.0.1 and says where to open it.
// Usage: node scripts/serve.mjs --root DIR [--port N]   (port 0: any free one;
// default TALVEX_WEB_PORT, else 8080)

import { serve } from './static-server.mjs';

const option = (name, fallback) => {
  const at = process.argv.indexOf(name);
  return at > 0 ? process.argv[at + 1] : fallback;
};

const root = option('--root');
if (!root) {
  console.error('serve.mjs: --root names the folder of the built page');
  process.exit(2);
}
const port = option('--port', process.env.TALVEX_WEB_PORT || '8080');
const url = await serve(root, port).then(
  (served) => served.url,
  (error) => {
    if (error.code !== 'EADDRINUSE') throw error;
    // Most likely a server started before: one line, and the way around it.
    console.error(`Port ${port} of 127.0.0.1 is in use (another ./run.sh web?): stop that, or choose a free port, e.g. TALVEX_WEB_PORT=8081 ./run.sh web`);
    process.exit(1);
  },
);
console.log(`Talvex Aide is served at ${url} : open it in a browser (Ctrl+C stops the server)`);
