// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The window's keys:
//  - Enter presses the focused button, or elsewhere in the window (an edit,
//    a box, a list, the tab list) the shown tab's default button;
//  - Alt+Page Down / Alt+Page Up show the next / previous tab, wrapping:
//    Ctrl+Tab is the browser's own, and no major browser takes Alt with the
//    page keys, nor do they edit the text of a field; the edit left runs its
//    exit check first;
//  - F1 opens Keys and About, F2 the Chances panel.

import type { Controls } from './controls.js';
import type { ExitChecks } from './exitChecks.js';
import type { TabStrip } from './tabStrip.js';
import { DEFAULT_BUTTONS } from 'talvex-rules';

export interface WindowKeyActions {
  controls: Controls;
  exits: ExitChecks;
  strip: TabStrip;
  windowElement: HTMLElement;
  toggleChances: () => void;
  openKeysAndAbout: () => void;
}

const isTab = (target: Element) => target.getAttribute('role') === 'tab';

export function listenToWindowKeys({ controls, exits, strip, windowElement, toggleChances, openKeysAndAbout }: WindowKeyActions): void {
  document.addEventListener('keydown', (event) => {
    if (event.defaultPrevented || document.querySelector('dialog[open]')) return;
    const plain = !event.altKey && !event.ctrlKey && !event.metaKey && !event.shiftKey;
    if (event.key === 'F1' && plain) {
      event.preventDefault();
      openKeysAndAbout();
    } else if (event.key === 'F2' && plain) {
      event.preventDefault();
      toggleChances();
    } else if (event.altKey && !event.ctrlKey && !event.metaKey && (event.key === 'PageDown' || event.key === 'PageUp')) {
      event.preventDefault();
      const by = event.key === 'PageDown' ? 1 : -1;
      exits.leaveThen(() => strip.cycle(by));
    } else if (event.key === 'Enter' && plain && !event.isComposing) {
      const target = document.activeElement ?? document.body;
      const inWindow = target === document.body || windowElement.contains(target);
      if (!inWindow || (target instanceof HTMLButtonElement && !isTab(target))) return; // a button clicks itself
      event.preventDefault();
      const button = DEFAULT_BUTTONS[controls.currentKey];
      if (button) controls.press(button);
    }
  });
}
