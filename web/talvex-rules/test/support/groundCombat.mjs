// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// A ground combat played in a session, for the tests that check another
// session's play left it as it would be: what the tab then shows and the
// dice counted.

export function groundCombat(session) {
  for (const [control, value] of [['tAttCF', '9'], ['tAttAR', '6'], ['tDefCF', '4'], ['tDefAR', '2'],
    ['cbTerrain', 'Close'], ['cbOverrun', true]])
    session.set(control, value);
  session.press('bResolveCombat');
  return { ground: session.snapshot('ground'), faces: session.faces() };
}
