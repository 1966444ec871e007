// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The page's Content-Security-Policy: its own files only, no inline script
// or style, WebAssembly compiled from bytes ('wasm-unsafe-eval'), nothing
// sent anywhere. The page carries it in a <meta> for any server; our server
// sends it as a header too, with what only a header can say.

export const PAGE_POLICY = [
  "default-src 'none'",
  "script-src 'self' 'wasm-unsafe-eval'",
  "style-src 'self'",
  "img-src 'self'",
  "manifest-src 'self'",
  "worker-src 'self'",
  "connect-src 'self'",
  "base-uri 'none'",
  "form-action 'none'",
].join('; ');

export const HEADER_POLICY = `${PAGE_POLICY}; frame-ancestors 'none'`;
