// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// A tab's controls brought to what the tab model shows: text, pick, tick,
// result and tone, lines, enabled and shown. Returns what appeared since the
// last showing, for the screen reader and to be brought into view.

import { RESULT_NAMES, type ControlSnapshot, type FieldName, type TabSnapshot } from 'talvex-rules';
import { element } from './dom.js';

/** Replaces a list's lines when they differ; `mark` dresses each line. */
function showLines(list: HTMLElement, lines: string[], mark: (item: HTMLLIElement, index: number) => void): void {
  const shown = [...list.children].map((item) => item.textContent);
  if (shown.length !== lines.length || shown.some((text, i) => text !== lines[i]))
    list.replaceChildren(...lines.map((line) => element('li', {}, line)));
  [...list.children].forEach((item, i) => mark(item as HTMLLIElement, i));
}

function option(item: HTMLLIElement, id: string, selected: boolean): void {
  item.id = id;
  item.setAttribute('role', 'option');
  item.setAttribute('aria-selected', String(selected));
}

function captionOf(control: HTMLElement): string {
  const labels = (control as HTMLOutputElement).labels;
  const labelledBy = control.getAttribute('aria-labelledby');
  const caption = labels && labels.length > 0 ? labels[0] : labelledBy ? document.getElementById(labelledBy) : null;
  return (caption?.textContent ?? '').replace(/:\s*$/, '').trim();
}

/** What copies and speech call result `name`: its caption, or the name the module gives a result with none. */
export function resultName(name: string, control: HTMLElement): string {
  return RESULT_NAMES[name as FieldName] ?? captionOf(control);
}

function show(control: HTMLElement, name: string, shown: ControlSnapshot): void {
  control.hidden = !shown.visible;
  switch (shown.kind) {
    case 'text': {
      const edit = control as HTMLInputElement;
      if (edit.value !== shown.text) edit.value = shown.text;
      edit.disabled = !shown.enabled;
      break;
    }
    case 'box': {
      const box = control as HTMLInputElement;
      box.checked = shown.checked;
      box.disabled = !shown.enabled;
      break;
    }
    case 'list':
      if (control instanceof HTMLSelectElement) {
        const captions = [...control.options].map((o) => o.text);
        if (captions.join('\n') !== shown.items.join('\n'))
          control.replaceChildren(...shown.items.map((item) => element('option', {}, item)));
        control.selectedIndex = shown.position ?? -1;
        control.disabled = !shown.enabled;
      } else {
        showLines(control, shown.items, (item, i) => option(item, `${name}-${i}`, i === shown.position));
        if (shown.position === null) control.removeAttribute('aria-activedescendant');
        else control.setAttribute('aria-activedescendant', `${name}-${shown.position}`);
      }
      break;
    case 'field':
      if (control.textContent !== shown.text) control.textContent = shown.text;
      control.dataset.tone = shown.tone;
      break;
    case 'lines': {
      const highlighted = control.getAttribute('role') === 'listbox';
      const last = shown.lines.length - 1;
      showLines(control, shown.lines, (item, i) => {
        if (highlighted) option(item, `${name}-${i}`, i === last);
      });
      // The newest line in view inside the log; the page itself scrolls only to bring results in (resultsInView.ts).
      if (highlighted && last >= 0) control.scrollTop = control.scrollHeight;
      break;
    }
    case 'label':
      if (control.textContent !== shown.text) control.textContent = shown.text;
      control.classList.toggle('disabled', !shown.enabled);
      break;
    case 'panel':
      break;
  }
}

/**
 * What appeared from `before` to `after`: the words a screen reader hears,
 * the fields in the order they were written (as the window says them), then
 * a log's new lines; and the result controls they are in.
 */
function appeared(controls: Map<string, HTMLElement>, before: TabSnapshot | undefined, after: TabSnapshot): Appeared {
  const news: Appeared = { words: [], results: [] };
  if (!before) return news;
  const fields = Object.entries(after.controls)
    .flatMap(([name, now]) => {
      const was = before.controls[name];
      return now.kind === 'field' && was?.kind === 'field' && now.text !== '' && (now.text !== was.text || now.tone !== was.tone)
        ? [{ name, control: controls.get(name)!, text: now.text, written: now.written }]
        : [];
    })
    .sort((a, b) => a.written - b.written);
  for (const { name, control, text } of fields) {
    const caption = resultName(name, control);
    news.words.push(caption ? `${caption}: ${text}` : text);
    news.results.push(control);
  }
  for (const [name, now] of Object.entries(after.controls)) {
    const was = before.controls[name];
    const control = controls.get(name)!;
    if (now.kind === 'lines' && was?.kind === 'lines' && !control.classList.contains('memo')) {
      const added = now.lines.slice(Math.min(was.lines.length, now.lines.length)).filter((line) => !was.lines.includes(line));
      news.words.push(...added);
      // A log's own box is tall: its newest line is what must be seen.
      if (added.length > 0) news.results.push((control.lastElementChild as HTMLElement | null) ?? control);
    }
  }
  return news;
}

export interface Appeared {
  words: string[];
  results: HTMLElement[];
}

export function renderTab(controls: Map<string, HTMLElement>, snapshot: TabSnapshot, before?: TabSnapshot): Appeared {
  for (const [name, shown] of Object.entries(snapshot.controls)) {
    const control = controls.get(name);
    if (control) show(control, name, shown);
  }
  // A spinner's arrows stay usable while its edit is not, as the window's
  // do: a step writes into the edit all the same.
  return appeared(controls, before, snapshot);
}
