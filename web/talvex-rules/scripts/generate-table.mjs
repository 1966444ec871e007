// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// Run by the build once the module is linked: asks the module for its table
// of controls and writes it beside it, so that JavaScript and TypeScript
// never list a tab, a control or a tone a second time:
//   table.js    the tabs, the default buttons, the fields a click selects
//               the start of, every control and spinner, as data;
//   table.d.ts  their names (the layout's and those for scripts) as types,
//               so that press('bResolveCombta') is a type error, and what a
//               snapshot holds of each kind of control.
// Usage: node generate-table.mjs DIST_FOLDER (holding talvex_rules.mjs and .wasm)
import { readFileSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const dist = resolve(process.argv[2] ?? '');
const { default: createRulesModule } = await import(pathToFileURL(join(dist, 'talvex_rules.mjs')).href);
const rules = await createRulesModule({ wasmBinary: readFileSync(join(dist, 'talvex_rules.wasm')) });
const table = JSON.parse(rules.UTF8ToString(rules._tv_table()));

const header = '// Written by scripts/generate-table.mjs from the module\'s table of controls: do not edit.\n';
const tabKeys = table.tabs.map((tab) => tab.key);
const defaultButtons = Object.fromEntries(table.tabs.map((tab) => [tab.key, tab.defaultButton]));
const selectOnClick = table.controls.filter((control) => control.selectsOnClick).map((control) => control.name);
const deepFreeze = (name, value) => `export const ${name} = /* @__PURE__ */ deepFreeze(${JSON.stringify(value)});\n`;

writeFileSync(join(dist, 'table.js'), header +
  'const deepFreeze = (value) => {\n' +
  '  if (value && typeof value === \'object\') for (const member of Object.values(value)) deepFreeze(member);\n' +
  '  return Object.freeze(value);\n' +
  '};\n' +
  '/** The tabs, in the window\'s order. */\n' + deepFreeze('TABS', tabKeys) +
  '/** Each tab\'s caption. */\n' + deepFreeze('TAB_CAPTIONS', Object.fromEntries(table.tabs.map((t) => [t.key, t.caption]))) +
  '/** The button Enter presses on each tab, where the focus is on no other button (null: none). */\n' +
  deepFreeze('DEFAULT_BUTTONS', defaultButtons) +
  '/** The edits a click into selects the first SELECTED_ON_CLICK characters of. */\n' +
  deepFreeze('SELECT_ON_CLICK', selectOnClick) +
  `export const SELECTED_ON_CLICK = ${table.selectedOnClick};\n` +
  '/** Every control: its name in the window\'s layout (the page\'s element id), its name for scripts, its tab and kind. */\n' +
  deepFreeze('CONTROLS', table.controls.map(({ name, scriptName, tab, kind }) => ({ name, scriptName, tab, kind }))) +
  '/** The names of the results with no caption of their own, as copies and speech give them. */\n' +
  deepFreeze('RESULT_NAMES', Object.fromEntries(table.controls.filter((c) => c.resultName).map((c) => [c.name, c.resultName]))) +
  '/** Every spinner: its names, the edit it steps, its tab, range and step. */\n' +
  deepFreeze('SPINNERS', table.spinners) +
  '/** What the program says about itself: its description, licence and what sealed dice prove. */\n' +
  deepFreeze('PROGRAM', table.program));

const union = (names) => (names.length === 0 ? 'never' : [...new Set(names)].map((n) => JSON.stringify(n)).join(' | '));
// A control goes by either name: the layout's or the one for scripts.
const namesOf = (rows) => union(rows.flatMap((c) => [c.name, c.scriptName]));
const namesOfKind = (kind) => namesOf(table.controls.filter((c) => c.kind === kind));
const snapshotType = (kind) => `${kind[0].toUpperCase()}${kind.slice(1)}Control`;
writeFileSync(join(dist, 'table.d.ts'), header +
  `/** A tab, as the window orders them. */\nexport type TabName = ${union(tabKeys)};\n` +
  `/** Every control's name, in the layout or for scripts. */\nexport type ControlName = ${namesOf(table.controls)};\n` +
  `/** A control's name in the window's layout: the page's element id, a snapshot's key. */\nexport type LayoutName = ${union(table.controls.map((c) => c.name))};\n` +
  `export type TextName = ${namesOfKind('text')};\n` +
  `export type ListName = ${namesOfKind('list')};\n` +
  `export type BoxName = ${namesOfKind('box')};\n` +
  `export type ButtonName = ${namesOfKind('button')};\n` +
  `export type FieldName = ${namesOfKind('field')};\n` +
  `export type LinesName = ${namesOfKind('lines')};\n` +
  `/** A control a value is set into: a text field, a list or a check box. */\nexport type SettableName = TextName | ListName | BoxName;\n` +
  `export type SpinnerName = ${namesOf(table.spinners)};\n` +
  `/** What kind of control a name stands for. */\nexport type ControlKindName = ${union(table.kinds)};\n` +
  `/** How a result field is painted: cleared, green, red, or the grey of "no surprise". */\nexport type FieldTone = ${union(table.tones)};\n` +
  // What a snapshot holds of each kind of control, as the module writes it.
  Object.entries(table.snapshot).filter(([kind]) => kind !== 'button').map(([kind, members]) =>
    `/** A ${kind} control in a snapshot. */\nexport interface ${snapshotType(kind)} {\n  kind: '${kind}';\n` +
    Object.entries(members).map(([name, type]) => `  ${name}: ${type};\n`).join('') + '}\n').join('') +
  `export type ControlSnapshot = ${Object.keys(table.snapshot).filter((kind) => kind !== 'button').map(snapshotType).join(' | ')};\n` +
  'export const TABS: readonly TabName[];\n' +
  'export const TAB_CAPTIONS: Readonly<Record<TabName, string>>;\n' +
  'export const DEFAULT_BUTTONS: Readonly<Record<TabName, ButtonName | null>>;\n' +
  'export const SELECT_ON_CLICK: readonly TextName[];\n' +
  `export const SELECTED_ON_CLICK: ${table.selectedOnClick};\n` +
  'export const CONTROLS: readonly { readonly name: LayoutName; readonly scriptName: string; readonly tab: TabName; readonly kind: ControlKindName }[];\n' +
  'export const RESULT_NAMES: Readonly<Partial<Record<FieldName, string>>>;\n' +
  'export const PROGRAM: { readonly description: string; readonly licence: string; readonly sealedDice: string };\n' +
  'export const SPINNERS: readonly { readonly name: SpinnerName; readonly scriptName: string; readonly edit: TextName; readonly tab: TabName; readonly min: number; readonly max: number; readonly step: number }[];\n');
