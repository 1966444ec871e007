// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The rules' WebAssembly, compiled while it downloads. index.html asks for
// it beside the script, so both arrive together; the browser compiles it
// off the main thread as the bytes come in. A page opened from its folder
// (file:) may not fetch, so there a script of its own carries the bytes.

// The built file names (scripts/build.mjs).
declare const RULES_WASM: string;
declare const RULES_WASM_SCRIPT: string;

export interface RulesCompiling {
  /** The rules compiled. */
  compiled: Promise<WebAssembly.Module>;
}

/**
 * Starts the rules compiling. Resolves once they have begun to: from then
 * on the browser compiles them off the page's thread, which is free for
 * other work.
 */
export async function startCompilingRules(): Promise<RulesCompiling> {
  if (location.protocol === 'file:') return { compiled: compileFromScript() };
  const response = await fetch(RULES_WASM);
  if (!response.ok) throw new Error(`${RULES_WASM}: ${response.status} ${response.statusText}`);
  // Streaming needs the server to say application/wasm; any other server still works, a little later.
  if (response.headers.get('Content-Type')?.startsWith('application/wasm')) return { compiled: WebAssembly.compileStreaming(response) };
  return { compiled: response.arrayBuffer().then((bytes) => WebAssembly.compile(bytes)) };
}

function compileFromScript(): Promise<WebAssembly.Module> {
  return new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = RULES_WASM_SCRIPT;
    script.onload = () => {
      const carrier = window as unknown as { talvexRulesWasm: Uint8Array<ArrayBuffer> };
      resolve(WebAssembly.compile(carrier.talvexRulesWasm));
    };
    script.onerror = () => reject(new Error(`${RULES_WASM_SCRIPT} did not load`));
    document.head.append(script);
  });
}
