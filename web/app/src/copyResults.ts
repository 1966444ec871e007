// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// Copy Results on every tab, as the window's page menu has it, for a message
// to the other player: the text the session gives (the tab's inputs in
// words, then every result that shows something). Where the
// browser has a share sheet and the player uses touch, the sheet opens
// instead; elsewhere the text goes to the clipboard and the button's status
// says "Copied".

import type { Controls, Tab } from './controls.js';
import { shareOrCopy } from './copying.js';
import { element } from './dom.js';

/** A Copy Results button at the end of every tab, usable when the tab shows a result. */
export function addCopyResults(controls: Controls, tabs: Tab[]): void {
  for (const tab of tabs) {
    const status = element('span', { class: 'copied', role: 'status' });
    const button = element('button', { type: 'button', class: 'copy-results' }, 'Copy Results');
    button.addEventListener('click', () => {
      const text = controls.session.resultsText(tab.layout.key);
      if (text) void shareOrCopy(text, status);
    });
    tab.built.panel.append(element('div', { class: 'tab-tools' }, status, button));
    // Only the tab shown changes, and showing a tab runs this too.
    controls.onChange(() => {
      if (controls.current === tab) button.disabled = controls.session.resultsText(tab.layout.key) === '';
    });
    button.disabled = true;
  }
}
