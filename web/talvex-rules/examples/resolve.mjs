#!/usr/bin/env node
// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// Sets a tab's controls, presses its buttons and prints what the window
// would show, or with --chances the Chances window's copy.
//
//   node examples/resolve.mjs ground --seed 12345 --attacker-factors 9 --defender-factors 4 --terrain Close --overrun
//   node examples/resolve.mjs air --seed 7 --hqs 2 --press resolveFlak
//   node examples/resolve.mjs barrage --barrage-points 12 --chances
//
// Each control of the tab a player sets is an option named after its name
// for scripts (attackerFactors: --attacker-factors); a box's option without a
// value ticks it, a list takes a caption or #position. --set NAME=VALUE sets
// any control by either of its names, --press NAME presses a button (the
// tab's default or first button when none is named), --leave NAME leaves a
// field. A mistaken argument is one line on standard error and exit status 2.
import { CONTROLS, DEFAULT_BUTTONS, ControlMisuse, TABS, createSession } from '../index.js';

const kebab = (name) => name.replace(/[A-Z]/g, (letter) => `-${letter.toLowerCase()}`);
const controlNamed = (name) => CONTROLS.find((c) => c.name === name || c.scriptName === name);

function usage(message) {
  console.error(`resolve.mjs: ${message} (usage: resolve.mjs <${TABS.join('|')}> [--seed N] [--decimal ,] [--chances] ` +
    '[--set NAME=VALUE]... [--press NAME]... [--leave NAME]... [--<short option> VALUE]...)');
  process.exit(2);
}

const [tab, ...args] = process.argv.slice(2);
if (!TABS.includes(tab)) usage(`the first argument is a tab: ${TABS.join(', ')}`);
const onTab = CONTROLS.filter((control) => control.tab === tab);
const options = Object.fromEntries(
  onTab.filter((c) => ['text', 'list', 'box'].includes(c.kind)).map((c) => [kebab(c.scriptName), c.scriptName]));
const firstButton = DEFAULT_BUTTONS[tab] ?? onTab.find((control) => control.kind === 'button')?.scriptName;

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
  } else if (Object.hasOwn(options, option)) {
    // An option without a value ticks its box.
    const ticked = i + 1 >= args.length || args[i + 1].startsWith('--');
    steps.push(['set', options[option], ticked ? 'true' : next()]);
  } else usage(`unknown option ${args[i]}`);
}
if (!chances && !steps.some(([kind]) => kind === 'press') && firstButton) steps.push(['press', firstButton]);

// The value a control takes from the command line, by the control's kind.
function valueFor(session, name, value) {
  const control = session.snapshot(session.tabOf(name)).controls[controlNamed(name)?.name];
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

// The lists the command line picked from show their pick.
const setOnTheCommandLine = new Set(steps.filter(([kind]) => kind === 'set').map(([, name]) => controlNamed(name)?.name));
if (chances) {
  process.stdout.write(session.chancesText(tab));
} else {
  const lines = [session.heading(tab)];
  for (const error of errors) lines.push(`Error: ${error}`);
  for (const [layoutName, control] of Object.entries(session.snapshot(tab).controls)) {
    const name = controlNamed(layoutName).scriptName;
    if (control.kind === 'field') {
      const tone = control.tone === 'cleared' ? '' : ` (${control.tone})`;
      lines.push(`${name}: ${control.text}${tone}`);
    } else if (control.kind === 'lines') {
      lines.push(`${name}:`, ...control.lines.map((line) => `  ${line}`));
    } else if (control.kind === 'list' && setOnTheCommandLine.has(layoutName) && control.position !== null) {
      lines.push(`${name}: ${control.text}`);
    }
  }
  lines.push(`Dice: ${session.faces().join(' ')}`);
  console.log(lines.join('\n'));
}
session.dispose();
