// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The module handed over compiled, as a page that fetches and compiles the
// .wasm itself hands it: the same dice as from its bytes, and a module that
// does not fit fails the load instead of leaving it waiting. A process of
// its own: the first load that succeeds is kept for all later sessions.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFile } from 'node:fs/promises';

import { packageFile, packageUrl, rules } from './support/package.mjs';

const { createSession } = rules;
const bytes = await readFile(packageFile('dist/talvex_rules.wasm'));

test('a module that is not the rules fails the load, and a later load can still succeed', async () => {
  // A module asking for a function the rules' loader does not give: the
  // loader names its one import object "a".
  const stranger = await WebAssembly.compile(new Uint8Array([
    0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00, // magic, version
    0x01, 0x04, 0x01, 0x60, 0x00, 0x00, // type section: () -> ()
    0x02, 0x08, 0x01, 0x01, 0x61, 0x02, 0x7a, 0x7a, 0x00, 0x00, // import section: a.zz, of type 0
  ]));
  await assert.rejects(createSession({ seed: 7, wasmModule: stranger }),
    (error) => error.cause instanceof WebAssembly.LinkError && /did not start: .*import/.test(error.message));

  const compiled = await createSession({ seed: 7, wasmModule: await WebAssembly.compile(bytes) });
  compiled.press('bInitiative');
  assert.equal(compiled.snapshot('turn').controls.tTurnResult.lines.length, 3);
});

// A turn's rolls: run here, and as its source in a process of its own.
async function turnRolls(createSession) {
  const session = await createSession({ seed: 2024 });
  session.press('bInitiative');
  session.press('bReinforcements');
  return session.snapshot('turn').controls.tTurnResult.lines;
}

test('the compiled module rolls what the bytes roll', async () => {
  // Loaded once already, compiled: a session made now uses that module too.
  const compiled = await turnRolls(createSession);
  // A process of its own loads the module from its bytes.
  const script = `import { createSession } from ${JSON.stringify(packageUrl('index.js'))};
    ${turnRolls}
    console.log(JSON.stringify(await turnRolls(createSession)));`;
  const fromBytes = JSON.parse(execFileSync(process.execPath, ['--input-type=module', '-e', script], { encoding: 'utf8' }));
  assert.deepEqual(compiled, fromBytes);
  assert.ok(compiled.length > 3);
  // Another module handed over later is refused, not silently ignored.
  await assert.rejects(createSession({ seed: 1, wasmModule: await WebAssembly.compile(bytes) }), /loaded already/);
});
