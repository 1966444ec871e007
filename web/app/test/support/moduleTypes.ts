// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// What the talvex-rules types refuse, checked by the type check (web_types):
// each line marked below must be a type error, or tsc fails on the unused
// directive. Never run.

import { Session, createSession, loadRules, type RulesModule } from 'talvex-rules';

export async function refusedByTheTypes(session: Session): Promise<RulesModule> {
  // @ts-expect-error sessions come from createSession()
  new Session();
  // @ts-expect-error a button's name is text
  session.press(42);
  // @ts-expect-error no control is named so
  session.press('bResolveCombta');
  // @ts-expect-error a field is no button
  session.press('tAttCF');
  // @ts-expect-error a result takes no value
  session.set('tCombatOdds', '1');
  // @ts-expect-error no tab is named so
  session.snapshot('naval');
  // @ts-expect-error decimals are written with "." or ","
  await createSession({ seed: 1, decimalSeparator: ';' });
  // @ts-expect-error a seed or a clock, not both
  await createSession({ seed: 1, clock: 2 });
  session[Symbol.dispose]();
  return loadRules();
}
