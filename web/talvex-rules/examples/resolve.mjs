#!/usr/bin/env node
// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// Sets a tab's controls, presses its buttons and prints what the window
// would show, or with --chances the Chances window's copy.
//
//   node examples/resolve.mjs ground --seed 12345 --attacker 9 --defender 4 --terrain Close --overrun
//   node examples/resolve.mjs air --seed 7 --set tQtyHqs=2 --press bFlak
//   node examples/resolve.mjs barrage --points 12 --chances
//
// --set NAME=VALUE sets any control (a box takes true/false, a list a caption
// or #position), --press NAME presses a button (the tab's first button when
// none is named), --leave NAME leaves a field; the short options below name
// the common controls of each tab. A mistaken argument is one line on
// standard error and exit status 2.
import { ControlMisuse, TABS, createSession } from '../index.js';

const shortNames = {
  turn: {},
  ground: {
    attacker: 'tAttCF', defender: 'tDefCF', 'attacker-ar': 'tAttAR', 'defender-ar': 'tDefAR',
    hedgehog: 'tDefHog', terrain: 'cbTerrain', overrun: 'cbOverrun',
  },
  barrage: {
    attacker: 'cbAttType', target: 'cbDefType', points: 'tBarragePoints', re: 'cbDefRE',
    terrain: 'cbDefTerrain', hedgehog: 'cbDefHog', spotter: 'cbSpotter',
  },
  air: {
    attacker: 'tAttAtA', defender: 'tDefAtA', planes: 'tQtyPlanes', 'air-base': 'cbFlakAB',
    hqs: 'tQtyHqs', 'ship-flak': 'tShipFlak', 'cap-zone': 'cbCAPZone', cap: 'tQtyCAP',
  },
  misc: { 'five-plus-steps': 'cb5OOS', 'advance-self': 'cbSelfInflicted', 'air-drop': 'cbAirDropType' },
  stats: {},
};
const firstButton = {
  turn: 'bInitiative', ground: 'bResolveCombat', barrage: 'bResolveBarrage', air: 'bResolveAtA',
  misc: 'bCaptureDump', stats: null,
};

function usage(message) {
  console.error(`resolve.mjs: ${message} (usage: resolve.mjs <${TABS.join('|')}> [--seed N] [--decimal ,] [--chances] ` +
    '[--set NAME=VALUE]... [--press NAME]... [--leave NAME]... [--<short option> VALUE]...)');
  process.exit(2);
}

const [tab, ...args] = process.argv.slice(2);
if (!TABS.includes(tab)) usage(`the first argument is a tab: ${TABS.join(', ')}`);

let seed = 1;
let decimalSeparator = '.';
let chances = false;
const steps = []; // [kind, name, value]
for (let i = 0; i < args.length; ++i) {
  const option = args[i].replace(/^--/, '');
  const next = () => (i + 1 < args.length ? args[++i] : usage(`--${option} needs a value`));
  if (option === 'seed') {
    const text = next();
    seed = /^\d{1,10}$/.test(text) ? Number(text) : NaN;
    if (!(seed <= 0xffffffff)) usage(`--seed takes a whole number from 0 to 4294967295, not ${JSON.stringify(text)}`);
  } else if (option === 'decimal') decimalSeparator = next();
  else if (option === 'chances') chances = true;
  else if (option === 'press') steps.push(['press', next()]);
  else if (option === 'leave') steps.push(['leave', next()]);
  else if (option === 'set') {
    const [name, ...value] = next().split('=');
    steps.push(['set', name, value.join('=')]);
  } else if (option in shortNames[tab]) {
    // An option without a value ticks its box.
    const ticked = i + 1 >= args.length || args[i + 1].startsWith('--');
    steps.push(['set', shortNames[tab][option], ticked ? 'true' : next()]);
  } else usage(`unknown option ${args[i]}`);
}
if (!chances && !steps.some(([kind]) => kind === 'press') && firstButton[tab]) steps.push(['press', firstButton[tab]]);

// The value a control takes from the command line, by the control's kind.
function valueFor(session, name, value) {
  const control = session.snapshot(session.tabOf(name)).controls[name];
  if (control?.kind === 'box') {
    if (value !== 'true' && value !== 'false') usage(`${name} is a check box: it takes true or false, not ${JSON.stringify(value)}`);
    return value === 'true';
  }
  return control?.kind === 'list' && /^#\d+$/.test(value) ? Number(value.slice(1)) : value;
}

let session;
const errors = [];
try {
  session = await createSession({ seed, decimalSeparator });
  for (const [kind, name, value] of steps) {
    const outcome = kind === 'set' ? session.set(name, valueFor(session, name, value))
      : kind === 'press' ? session.press(name) : session.leave(name);
    errors.push(...outcome.carriedOn, ...(outcome.error ? [outcome.error] : []));
  }
} catch (error) {
  // A control that does not exist or cannot take the value: the command line's mistake.
  if (!(error instanceof ControlMisuse || error instanceof RangeError || error instanceof TypeError)) throw error;
  usage(error.message);
}

if (chances) {
  process.stdout.write(session.chancesText(tab));
} else {
  const lines = [session.heading(tab)];
  for (const error of errors) lines.push(`Error: ${error}`);
  for (const [name, control] of Object.entries(session.snapshot(tab).controls)) {
    if (control.kind === 'field') {
      const tone = control.tone === 'Cleared' ? '' : ` (${control.tone})`;
      lines.push(`${name}: ${control.text}${tone}`);
    } else if (control.kind === 'lines') {
      lines.push(`${name}:`, ...control.lines.map((line) => `  ${line}`));
    } else if (control.kind === 'list' && name === 'lbColumns' && control.position !== null) {
      lines.push(`${name}: ${control.text}`);
    }
  }
  lines.push(`Dice: ${session.faces().join(' ')}`);
  console.log(lines.join('\n'));
}
session.dispose();
