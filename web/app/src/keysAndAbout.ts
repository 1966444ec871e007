// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// Keys and About: every key of the page, what a tap does, what the program
// is, its version and its licence, in a modal dialog that Esc or Close closes.

import about from 'talvex:about';
import { byId, element } from './dom.js';

const KEYS: [keys: string, does: string][] = [
  [
    'Enter',
    "Clicks the button that has the focus; elsewhere the shown tab's default button: Roll Initiative (Turn), Resolve Combat (Ground), Resolve Barrage (Barrage).",
  ],
  ['Alt+Page Down / Alt+Page Up', 'Shows the next or the previous tab, from the last to the first and back.'],
  ['Left / Right, Home / End', 'On the tabs: shows the previous or next, the first or the last tab.'],
  ['Up / Down', 'In a field with a spinner: steps it up or down.'],
  [
    'Tab / Shift+Tab',
    "Moves to the next or the previous control in the window's order, then on to the rest of the tab and the page; a field reached so has its text selected.",
  ],
  ['F1', 'This panel: the keys, the version and the licence.'],
  ['F2', 'Chances: the odds of every outcome before rolling, for the shown tab.'],
  ['Ctrl+C', 'In the Chances panel: copies the chances as text (so does its Copy button).'],
  ['Esc', 'Closes this panel, Sealed Dice or the error box, and the Chances panel wherever the focus is.'],
];

const TOUCH: [touch: string, does: string][] = [
  ['Tap a tab', 'Shows that tab; the tabs stay at the top of the screen.'],
  ['Tap a button', 'Does what it says; the page scrolls its results into view.'],
  ['Tap ▲ / ▼', 'Steps the field beside them up or down.'],
  ['Tap a field', 'Brings up a number pad; its Go key presses the tab\'s default button.'],
  ['Tap Chances', 'Covers the screen with the odds of the shown tab; Close goes back.'],
  ['Tap Sealed Dice', "Seals the dice with your opponent's phrase, copies the record, or checks one."],
];

const listed = (entries: [string, string][], shown: (what: string) => HTMLElement) =>
  entries.flatMap(([what, does]) => [element('dt', {}, shown(what)), element('dd', {}, does)]);

export function setUpKeysAndAbout(): () => void {
  const dialog = byId<HTMLDialogElement>('keysAbout');
  const opener = byId('bKeysAbout');
  byId('keysList').replaceChildren(...listed(KEYS, (keys) => element('kbd', {}, keys)));
  byId('touchList').replaceChildren(...listed(TOUCH, (touch) => element('span', {}, touch)));
  byId('aboutDescription').textContent = about.description;
  byId('sealedLimit').textContent = about.sealedDice;
  byId('aboutVersion').textContent = `Version ${about.shortVersion} (${about.version})`;
  byId('aboutLicenceName').textContent = `Licence: ${about.licenceName}`;
  byId('aboutLicence').textContent = about.licence;
  const open = () => {
    if (dialog.open) return;
    dialog.showModal();
    // It opens on Close, as Enter closes it, and shows its top: Close stays in view on a phone.
    byId('keysAboutClose').focus({ preventScroll: true });
    dialog.scrollTop = 0;
  };
  opener.addEventListener('click', open);
  byId('keysAboutClose').addEventListener('click', () => dialog.close());
  return open;
}
