// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The shape of the layout scripts/ui-layout.mjs reads from the window's
// Designer files: what the page builds, never where the window put it.

import type { TabName } from 'talvex-rules';

/** A widget as the page builds it. */
export interface Leaf {
  kind: 'edit' | 'select' | 'check' | 'button' | 'log' | 'list' | 'spinner' | 'caption' | 'shown' | 'heading';
  name: string;
  text?: string;
  hint?: string;
  checked?: boolean;
  enabled?: boolean;
  items?: string[];
  /** A check box with its caption before the box. */
  captionFirst?: boolean;
  centred?: boolean;
  /** Drawn in a sunken frame. */
  framed?: boolean;
}

export interface Panel extends Omit<Leaf, 'kind'> {
  kind: 'panel';
  blocks: Block[];
}

export interface Section {
  kind: 'section';
  heading: Leaf & { children: Leaf[] };
  /** A panel, or a single control the heading names (the barrage table). */
  body: Panel | Leaf;
}

/** Loose widgets on one line. */
export interface Row {
  kind: 'row';
  items: Node[];
}

export interface Stack {
  kind: 'stack';
  rows: Node[];
}

/** Side by side where there is room, one under the other where there is not. */
export interface Columns {
  kind: 'columns';
  columns: Node[][];
}

export type Node = Leaf | Panel | Section | Row;
export type Block = Node | Stack | Columns;

export interface TabLayout {
  key: TabName;
  caption: string;
  /** The tab sheet's name: the tab panel's id. */
  sheet: string;
  /** The controls the Tab key visits, in order. */
  tabStops: string[];
  /** Every widget in the window's reading order (its Designer file's), which copies follow. */
  readingOrder: string[];
  /** Caption label → the control it names. */
  labels: Record<string, string>;
  /** Spinner → the edit it steps. */
  spinners: Record<string, string>;
  blocks: Block[];
}

export interface Layout {
  window: string;
  /** The page control's name. */
  pages: string;
  banner: string;
  tabs: TabLayout[];
}

/** What the program says about itself, from the build. */
export interface About {
  title: string;
  shortVersion: string;
  version: string;
  description: string;
  licenceName: string;
  /** What sealed dice prove, and what they cannot: the window's words. */
  sealedDice: string;
  licence: string;
}
