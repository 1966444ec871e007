// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// One tab's panel built from its layout: every control under its window
// name as id, of the element kind its Qt class and the tab model's kind of
// control call for, in the panels, rows and columns the layout groups it in.

import type { TabSnapshot } from 'talvex-rules';
import { element } from './dom.js';
import type { Block, Leaf, Node, Panel, Section, TabLayout } from './layoutTypes.js';
import { DEFAULT_BUTTONS } from 'talvex-rules';

/** The name of the element a spinner's arrows mark, so a press on them leaves the focus where it is. */
export const ARROW = 'arrow';

export interface BuiltTab {
  panel: HTMLElement;
  /** Every named control of the tab, by name. */
  controls: Map<string, HTMLElement>;
}

export function buildTab(tab: TabLayout, first: TabSnapshot): BuiltTab {
  const controls = new Map<string, HTMLElement>();
  const labelFor = new Map(Object.entries(tab.labels));
  const captionOf = new Map<string, string>(); // control → its caption's text, for its spinner's arrows
  const modelKind = (name: string) => first.controls[name]?.kind;
  const stepped = new Set(Object.values(tab.spinners));
  // Enter in a field presses the tab's default button, where it has one.
  const enterKey = DEFAULT_BUTTONS[tab.key] ? 'go' : 'done';

  const named = <T extends HTMLElement>(name: string, made: T): T => {
    controls.set(name, made);
    return made;
  };

  // Captions first: a spinner's arrows are named after the caption of its edit.
  const collectCaptions = (blocks: Block[]) =>
    blocks.forEach(function visit(node: Block | Node) {
      switch (node.kind) {
        case 'caption':
          if (labelFor.has(node.name)) captionOf.set(labelFor.get(node.name)!, node.text ?? '');
          break;
        case 'section':
          visit(node.body);
          break;
        case 'panel':
          node.blocks.forEach(visit);
          break;
        case 'row':
          node.items.forEach((item, i) => {
            // A caption the tab rewrites names the edit after it.
            const after = node.items[i + 1];
            if (item.kind === 'shown' && modelKind(item.name) === 'label' && after && 'name' in after) captionOf.set(after.name, item.text ?? '');
            visit(item);
          });
          break;
        case 'stack':
          node.rows.forEach(visit);
          break;
        case 'columns':
          node.columns.flat().forEach(visit);
          break;
      }
    });
  collectCaptions(tab.blocks);

  function leaf(node: Leaf, next?: Node): HTMLElement {
    const hint = node.hint;
    switch (node.kind) {
      case 'edit':
        return named(
          node.name,
          element('input', {
            id: node.name,
            type: 'text',
            // A phone's number pad: the edits a spinner steps hold whole numbers, the others decimals.
            inputmode: stepped.has(node.name) ? 'numeric' : 'decimal',
            enterkeyhint: enterKey,
            value: node.text ?? '',
            title: hint,
            autocomplete: 'off',
            spellcheck: 'false',
            autocapitalize: 'off',
            disabled: node.enabled === false,
          }),
        );
      case 'select': {
        const select = element('select', { id: node.name, title: hint });
        for (const item of node.items ?? []) select.append(element('option', {}, item));
        return named(node.name, select);
      }
      case 'check': {
        const box = named(
          node.name,
          element('input', { id: node.name, type: 'checkbox', checked: node.checked === true, disabled: node.enabled === false }),
        );
        return element('label', { class: node.captionFirst ? 'check caption-first' : 'check', title: hint }, element('span', {}, node.text ?? ''), box);
      }
      case 'button':
        return named(node.name, element('button', { id: node.name, type: 'button', title: hint }, node.text ?? ''));
      case 'log': {
        // A log the tab writes to marks its newest line; the dice statistics only list.
        const highlighted = node.enabled !== false;
        return named(
          node.name,
          element(highlighted ? 'ol' : 'ul', {
            id: node.name,
            class: highlighted ? 'log' : 'log memo',
            role: highlighted ? 'listbox' : undefined,
            tabindex: highlighted ? '0' : undefined,
            'aria-label': highlighted ? 'Results' : undefined,
          }),
        );
      }
      case 'list': {
        const pickable = modelKind(node.name) === 'list';
        const caption = [...labelFor].find(([, control]) => control === node.name)?.[0];
        return named(
          node.name,
          element('ul', {
            id: node.name,
            class: pickable ? 'list pickable' : 'list',
            role: pickable ? 'listbox' : undefined,
            tabindex: pickable ? '0' : undefined,
            'aria-labelledby': caption,
          }),
        );
      }
      case 'spinner': {
        const edit = tab.spinners[node.name];
        const field = captionOf.get(edit) ?? edit;
        const arrow = (step: string, glyph: string, name: string) =>
          element('button', { type: 'button', tabindex: '-1', 'data-step': step, 'aria-label': `${name} ${field}`, class: ARROW }, glyph);
        return named(
          node.name,
          element(
            'div',
            { id: node.name, class: 'spinner', role: 'group', 'aria-label': field, title: hint, 'data-edit': edit },
            arrow('1', '▲', 'Increase'),
            arrow('-1', '▼', 'Decrease'),
          ),
        );
      }
      case 'caption': {
        const control = labelFor.get(node.name);
        return element(control ? 'label' : 'span', { id: node.name, for: control, class: 'caption', title: hint }, node.text ?? '');
      }
      case 'shown':
        if (modelKind(node.name) === 'label') {
          // A caption the tab rewrites, naming the edit beside it.
          const control = next && 'name' in next ? next.name : undefined;
          return named(node.name, element('label', { id: node.name, for: control, class: 'caption' }, node.text ?? ''));
        }
        // Not a live region of its own, as an output is by default: the
        // announcer reads an action's results once, together.
        return named(
          node.name,
          element(
            'output',
            {
              id: node.name,
              class: `field${node.framed ? ' framed' : ''}${node.centred ? ' centred' : ''}`,
              title: hint,
              'data-tone': 'cleared',
              'aria-live': 'off',
            },
            node.text ?? '',
          ),
        );
      case 'heading':
        return element('h2', { id: node.name }, node.text ?? '');
    }
  }

  function section(node: Section): HTMLElement {
    const heading = leaf(node.heading);
    for (const child of node.heading.children) heading.append(' ', leaf(child));
    heading.classList.add('heading');
    const body = node.body.kind === 'panel' ? panel(node.body) : leaf(node.body);
    if (node.body.kind !== 'panel' && !body.hasAttribute('aria-labelledby')) body.setAttribute('aria-labelledby', node.heading.name);
    return element('section', { class: 'section', 'aria-labelledby': node.heading.name }, heading, body);
  }

  function panel(node: Panel): HTMLElement {
    const made = element('div', { id: node.name, class: node.framed ? 'panel framed' : 'panel' });
    if (node.text) made.append(element('p', { class: 'panel-text' }, node.text));
    made.append(...node.blocks.map(block));
    if (modelKind(node.name) === 'panel') controls.set(node.name, made);
    return made;
  }

  function nodeOf(node: Node, next?: Node): HTMLElement {
    switch (node.kind) {
      case 'section':
        return section(node);
      case 'panel':
        return panel(node);
      case 'row':
        return element('div', { class: 'row' }, ...node.items.map((item, i) => nodeOf(item, node.items[i + 1])));
      default:
        return leaf(node, next);
    }
  }

  function block(node: Block): HTMLElement {
    switch (node.kind) {
      case 'stack':
        return element('div', { class: 'stack' }, ...node.rows.map((row) => nodeOf(row)));
      case 'columns':
        return element(
          'div',
          { class: 'columns' },
          ...node.columns.map((rows) => element('div', { class: 'column' }, ...rows.map((row) => nodeOf(row)))),
        );
      default:
        return nodeOf(node);
    }
  }

  const panelElement = element(
    'div',
    { id: tab.sheet, role: 'tabpanel', class: `sheet sheet-${tab.key}`, 'aria-labelledby': `tab-${tab.key}`, hidden: true },
    ...tab.blocks.map(block),
  );
  for (const [name, control] of controls) showHintOnFocus(name, control);
  return { panel: panelElement, controls };
}

/**
 * A control's hint as text of the page too, not only a tooltip, which a
 * touch screen never shows: it describes the control to a screen reader,
 * and the style sheet shows it under the control while it has the focus
 * where there is no hover. At the end of the control's row, so that it
 * takes a line of its own below it.
 */
function showHintOnFocus(name: string, control: HTMLElement): void {
  const holder = control instanceof HTMLInputElement && control.type === 'checkbox' ? control.closest('label') : control;
  const hint = holder?.title;
  if (!holder || !hint || !(control instanceof HTMLInputElement || control instanceof HTMLSelectElement || control instanceof HTMLButtonElement)) return;
  const shown = element('span', { id: `${name}-hint`, class: 'hint' }, hint);
  control.setAttribute('aria-describedby', shown.id);
  const row = holder.parentElement?.classList.contains('row') ? holder.parentElement : null;
  if (row) row.append(shown);
  else holder.after(shown);
  control.addEventListener('focus', () => shown.classList.add('focused'));
  control.addEventListener('blur', () => shown.classList.remove('focused'));
}
