// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The page's layout, read from the window's Qt Designer files
// (resources/*.ui): every control with its name, class, caption, hint,
// items, default text and tick, grouped as the geometry groups them (panels,
// their headings, columns, rows), captions tied to their controls and
// spinners to their edits as the files state it, and the tab order. The
// page lays these out with CSS; no coordinate reaches it. The tabs and the
// names of the controls come from the module's table (the talvex-rules
// package's dist/table.js), which the caller hands over.

import { readFileSync } from 'node:fs';
import { join } from 'node:path';

// The tab sheets in the window's order, with the captions the window gives
// them, from the module's table; each Designer file is named after its
// caption (MiscPage.ui for "Misc.").
const tabFiles = ({ TABS, TAB_CAPTIONS }) =>
  TABS.map((key) => ({ key, caption: TAB_CAPTIONS[key], file: `${TAB_CAPTIONS[key].replace(/\W/g, '')}Page.ui` }));

// The leaves the page wires to the session: each must be a control or a
// spinner of the module's table.
const WIRED = new Set(['edit', 'select', 'check', 'button', 'log', 'list', 'spinner']);
const namesOf = ({ CONTROLS, SPINNERS }) => new Set([...CONTROLS.map((c) => c.name), ...SPINNERS.map((s) => s.name)]);

function checkAgainstTable(file, widgets, names, spinners) {
  for (const widget of widgets) {
    if (WIRED.has(kindOf(widget)) && !names.has(widget.name))
      throw new Error(`${file}: ${widget.name} is no control of the module's table`);
    const spinner = spinners.find((s) => s.name === widget.name);
    if (spinner && spinner.edit !== widget.edit)
      throw new Error(`${file}: ${widget.name} steps ${widget.edit}, the module's table says ${spinner.edit}`);
  }
}

// Every widget of a tree in the Designer file's order: the window's reading order.
const inOrder = (widgets) => widgets.flatMap((widget) => [widget, ...inOrder(widget.children)]);

// --- A small reader for the XML Designer writes: elements, attributes, text.

const ENTITIES = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" };
const unescape = (text) =>
  text.replace(/&(#x[0-9a-f]+|#\d+|\w+);/gi, (whole, name) => {
    if (name[0] === '#') return String.fromCodePoint(Number(name[1] === 'x' ? '0' + name.slice(1) : name.slice(1)));
    return ENTITIES[name] ?? whole;
  });

export function parseXml(source) {
  const root = { tag: '#root', attrs: {}, children: [], text: '' };
  const stack = [root];
  const token = /<!--[\s\S]*?-->|<\?[\s\S]*?\?>|<\/([\w:.-]+)\s*>|<([\w:.-]+)((?:\s+[\w:.-]+\s*=\s*"[^"]*")*)\s*(\/?)>|([^<]+)/g;
  for (const match of source.matchAll(token)) {
    const [, closing, opening, attrText, selfClosing, text] = match;
    const top = stack[stack.length - 1];
    if (closing) {
      if (top.tag !== closing) throw new Error(`</${closing}> closes <${top.tag}>`);
      stack.pop();
    } else if (opening) {
      const attrs = {};
      for (const [, name, value] of attrText.matchAll(/([\w:.-]+)\s*=\s*"([^"]*)"/g)) attrs[name] = unescape(value);
      const element = { tag: opening, attrs, children: [], text: '' };
      top.children.push(element);
      if (!selfClosing) stack.push(element);
    } else if (text !== undefined) {
      top.text += unescape(text);
    }
  }
  if (stack.length !== 1) throw new Error(`<${stack[stack.length - 1].tag}> is not closed`);
  return root;
}

const child = (element, tag) => element.children.find((c) => c.tag === tag);
const childrenOf = (element, tag) => element.children.filter((c) => c.tag === tag);

// --- Widgets as Designer describes them.

function property(widget, name) {
  const found = childrenOf(widget, 'property').find((p) => p.attrs.name === name);
  if (!found) return undefined;
  const value = found.children[0];
  switch (value.tag) {
    case 'string':
    case 'cstring':
    case 'enum':
    case 'set':
      return value.text;
    case 'bool':
      return value.text === 'true';
    case 'rect': {
      const n = (tag) => Number(child(value, tag).text);
      return { x: n('x'), y: n('y'), w: n('width'), h: n('height') };
    }
    default:
      throw new Error(`property ${name}: <${value.tag}> is not read`);
  }
}

function readWidget(element, offset = { x: 0, y: 0 }) {
  const local = property(element, 'geometry');
  const box = { x: offset.x + local.x, y: offset.y + local.y, w: local.w, h: local.h };
  const widget = {
    name: element.attrs.name,
    qtClass: element.attrs.class,
    box,
    text: property(element, 'text') ?? property(element, 'plainText'),
    hint: property(element, 'toolTip'),
    checked: property(element, 'checked'),
    enabled: property(element, 'enabled'),
    framed: property(element, 'frameShape') === 'QFrame::Panel' || property(element, 'frameShape') === 'QFrame::Box',
    captionFirst: property(element, 'layoutDirection') === 'Qt::RightToLeft',
    centred: (property(element, 'alignment') ?? '').includes('AlignCenter'),
    items: childrenOf(element, 'item').map((item) => property(item, 'text')),
    // The control a caption names (Qt's buddy), or stands beside without
    // naming it in the window (captionOf); the edit a spinner steps.
    captionOf: property(element, 'buddy') ?? property(element, 'captionOf'),
    edit: property(element, 'edit'),
    // Children in the sheet's coordinates.
    children: childrenOf(element, 'widget').map((c) => readWidget(c, box)),
  };
  return widget;
}

// --- What a widget becomes on the page.

const CONTROL_CLASSES = {
  QLineEdit: 'edit',
  QComboBox: 'select',
  QCheckBox: 'check',
  QPushButton: 'button',
  QPlainTextEdit: 'log',
  QListWidget: 'list',
  'talvex::app::UpDown': 'spinner',
};

function kindOf(widget) {
  if (CONTROL_CLASSES[widget.qtClass]) return CONTROL_CLASSES[widget.qtClass];
  if (widget.qtClass === 'QFrame') return 'panel';
  if (widget.qtClass === 'QLabel') {
    // Panels drawn as a sunken label with a caption head the panel below them.
    if (widget.children.length > 0 || (widget.framed && widget.text && widget.name.startsWith('Panel'))) return 'heading';
    // The window names its labels Label<n>; any other label is shown by the tab.
    if (/^Label\d+$/.test(widget.name)) return 'caption';
    return widget.text !== undefined && widget.name.startsWith('pnl') ? 'panel' : 'shown';
  }
  throw new Error(`${widget.name}: ${widget.qtClass} is not laid out`);
}

// A leaf of the layout: one widget as the page builds it.
function leaf(widget) {
  const node = { kind: kindOf(widget), name: widget.name };
  for (const key of ['text', 'hint', 'checked', 'enabled']) if (widget[key] !== undefined) node[key] = widget[key];
  if (widget.items.length > 0) node.items = widget.items;
  if (widget.captionFirst) node.captionFirst = true;
  if (widget.centred) node.centred = true;
  if (widget.framed) node.framed = true;
  return node;
}

// --- Grouping by geometry.

const right = (box) => box.x + box.w;
const bottom = (box) => box.y + box.h;
const overlapsAcross = (a, b) => a.x < right(b) && b.x < right(a);
const centreY = (box) => box.y + box.h / 2;

// A heading label sits right on top of the frame it heads, as wide as it.
function pairHeadings(widgets) {
  const used = new Set();
  const items = [];
  for (const widget of widgets) {
    if (used.has(widget)) continue;
    if (kindOf(widget) === 'heading') {
      const body = widgets.find(
        (other) =>
          other !== widget &&
          !used.has(other) &&
          Math.abs(other.box.y - bottom(widget.box)) <= 4 &&
          Math.abs(other.box.x - widget.box.x) <= 4,
      );
      if (body) {
        used.add(widget).add(body);
        items.push({ box: { ...widget.box, h: bottom(body.box) - widget.box.y }, heading: widget, body });
        continue;
      }
    }
    used.add(widget);
    items.push({ box: widget.box, widget });
  }
  return items;
}

const union = (boxes) => {
  const x = Math.min(...boxes.map((b) => b.x));
  const y = Math.min(...boxes.map((b) => b.y));
  return { x, y, w: Math.max(...boxes.map(right)) - x, h: Math.max(...boxes.map(bottom)) - y };
};

const isLoose = (item) => item.widget !== undefined && kindOf(item.widget) !== 'panel';

// Loose widgets on one line, each close to the next, make a row (a caption,
// its edit and its spinner); a panel or section is a row of its own.
function rowsOf(items) {
  const rows = [];
  for (const item of [...items].sort((a, b) => a.box.x - b.box.x || a.box.y - b.box.y)) {
    const row = isLoose(item)
      ? rows.find(
          (r) =>
            r.loose &&
            item.box.x - right(r.box) <= 4 &&
            r.items.some((o) => Math.abs(centreY(o.box) - centreY(item.box)) < Math.min(o.box.h, item.box.h) / 2),
        )
      : undefined;
    if (row) {
      row.items.push(item);
      row.box = union([row.box, item.box]);
    } else {
      rows.push({ loose: isLoose(item), items: [item], box: item.box });
    }
  }
  return rows;
}

// Rows whose spans across overlap share a column, top to bottom; columns
// left to right.
function columnsOf(rows) {
  let columns = rows.map((row) => ({ rows: [row], box: row.box }));
  for (let merged = true; merged; ) {
    merged = false;
    for (let i = 0; i < columns.length && !merged; ++i) {
      for (let j = i + 1; j < columns.length && !merged; ++j) {
        if (overlapsAcross(columns[i].box, columns[j].box)) {
          columns[i] = { rows: [...columns[i].rows, ...columns[j].rows], box: union([columns[i].box, columns[j].box]) };
          columns.splice(j, 1);
          merged = true;
        }
      }
    }
  }
  columns.sort((a, b) => a.box.x - b.box.x);
  for (const column of columns) column.rows.sort((a, b) => a.box.y - b.box.y || a.box.x - b.box.x);
  return columns.map((column) => column.rows);
}

// The children of a container as the page nests them: items as wide as the
// container stand alone; between them, columns of rows.
function arrange(widgets, width) {
  const items = pairHeadings(widgets);
  const wide = (item) => item.box.w >= 0.75 * width;
  const blocks = [];
  let between = [];
  const flush = () => {
    if (between.length === 0) return;
    const columns = columnsOf(rowsOf(between)).map((rows) => rows.map(rowNode));
    blocks.push(columns.length === 1 ? { kind: 'stack', rows: columns[0] } : { kind: 'columns', columns });
    between = [];
  };
  for (const item of [...items].sort((a, b) => a.box.y - b.box.y || a.box.x - b.box.x)) {
    if (wide(item)) {
      flush();
      blocks.push(rowNode({ loose: false, items: [item] }));
    } else {
      between.push(item);
    }
  }
  flush();
  return blocks;
}

function itemNode(item) {
  if (item.heading) {
    return {
      kind: 'section',
      heading: { ...leaf(item.heading), children: item.heading.children.map(leaf) },
      body: kindOf(item.body) === 'panel' ? containerNode(item.body) : leaf(item.body),
    };
  }
  return kindOf(item.widget) === 'panel' ? containerNode(item.widget) : leaf(item.widget);
}

function rowNode(row) {
  const nodes = row.items.map(itemNode);
  return nodes.length === 1 && !row.loose ? nodes[0] : { kind: 'row', items: nodes };
}

function containerNode(widget) {
  const node = leaf(widget);
  node.kind = 'panel';
  node.blocks = arrange(widget.children, widget.box.w);
  return node;
}

// --- Ties between widgets, as the Designer files state them: a caption and
// the control it names, a spinner and the edit it steps.

function tie(widgets, ties = { labels: {}, spinners: {} }) {
  for (const widget of widgets) {
    tie(widget.children, ties);
    if (kindOf(widget) === 'spinner') {
      if (!widget.edit) throw new Error(`${widget.name}: a spinner states the edit it steps`);
      ties.spinners[widget.name] = widget.edit;
    } else if (kindOf(widget) === 'caption' && widget.captionOf) {
      ties.labels[widget.name] = widget.captionOf;
    }
  }
  return ties;
}

// --- The whole layout.

function readUi(resources, file) {
  const root = parseXml(readFileSync(join(resources, file), 'utf8'));
  const ui = child(root, 'ui');
  const stops = child(ui, 'tabstops');
  return { sheet: readWidget(child(ui, 'widget')), tabStops: stops ? childrenOf(stops, 'tabstop').map((s) => s.text) : [] };
}

// `table`: the module's table (TABS, TAB_CAPTIONS, CONTROLS, SPINNERS).
export function readLayout(resources, table) {
  const main = readUi(resources, 'MainForm.ui').sheet;
  const banner = main.children.flatMap((w) => w.children).find((w) => w.name === 'Label26');
  const names = namesOf(table);
  const tabs = tabFiles(table).map(({ key, file, caption }) => {
    const { sheet, tabStops } = readUi(resources, file);
    const widgets = inOrder(sheet.children);
    checkAgainstTable(file, widgets, names, table.SPINNERS);
    const blocks = arrange(sheet.children, sheet.box.w);
    return { key, caption, sheet: sheet.name, tabStops, readingOrder: widgets.map((w) => w.name), ...tie(sheet.children), blocks };
  });
  return { window: main.name, pages: 'Charts', banner: banner.text, tabs };
}
