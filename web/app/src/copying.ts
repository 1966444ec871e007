// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// Copying text for the player, and saying that it was copied; or, where the
// browser has a share sheet and the player uses touch, handing the text to
// the sheet, to go straight into a message.

import { element } from './dom.js';

export async function copyText(text: string): Promise<void> {
  try {
    await navigator.clipboard.writeText(text);
  } catch {
    // No clipboard API (a page opened from its folder): the older way.
    const area = element('textarea', { class: 'offscreen', 'aria-hidden': 'true' });
    area.value = text;
    document.body.append(area);
    area.select();
    document.execCommand('copy');
    area.remove();
  }
}

/** Shows "Copied" in a status element (a polite live region), for a while. */
export function copied(status: HTMLElement): void {
  status.textContent = 'Copied';
  clearTimeout(Number(status.dataset.timer));
  status.dataset.timer = String(setTimeout(() => (status.textContent = ''), 4000));
}

/** Opens the share sheet on a touch screen that has one; else copies the text and says so in `status`. */
export async function shareOrCopy(text: string, status: HTMLElement): Promise<void> {
  if (typeof navigator.share === 'function' && matchMedia('(pointer: coarse)').matches) {
    try {
      await navigator.share({ text });
      return;
    } catch (error) {
      if (error instanceof DOMException && error.name === 'AbortError') return; // the player closed the sheet
    }
  }
  await copyText(text);
  copied(status);
}
