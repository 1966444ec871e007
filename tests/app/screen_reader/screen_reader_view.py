# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Talvex Aide developers
"""What a screen reader gets from the window, read over AT-SPI as a client.

Starts the program with its AT-SPI bridge on, finds it on the accessibility
bus and checks what a screen reader such as Orca uses: the active frame
around the focus, the role and name of every control the Tab key reaches on
every tab, a drop-down's pick and its change, the result fields read as
"caption: text", and the notification each action shows without moving the
focus. Run by run-screen-reader-test.sh inside a private session.
"""

import os
import re
import subprocess
import sys
import time
import unittest
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# libatspi 2.46 has only the deprecated name for an action's name.
warnings.filterwarnings("ignore", category=DeprecationWarning)

APP_NAME = "Talvex Aide"  # the application; its window's title adds the version
TABS = ["Turn", "Ground", "Barrage", "Air", "Misc.", "Stats"]
TIMEOUT = 10.0

KEY_TAB = "Tab"
KEY_DOWN = "Down"

# Every result field by tab, the button whose action writes it, the captions.
RESULTS = {
    "Ground": ("Resolve Combat", ["Surprise", "Attacker", "Defender", "Surprise DR (Original/Modified)",
                                  "Combat Odds", "Column (Original/Final)", "Combat DR (Original/Modified)"]),
    "Barrage": ("Resolve Barrage", ["Barrage Result", "Column (Original/Final)", "Barrage DR / Kicker"]),
    "Air": ("Resolve AtA", ["Air to Air Dice", "Air to Air Result"]),
}

# Roles a control reached by Tab may have; anything else (a filler, a panel)
# is a container a screen reader cannot say anything useful about.
CONTROL_ROLES = {
    Atspi.Role.PUSH_BUTTON, Atspi.Role.CHECK_BOX, Atspi.Role.RADIO_BUTTON, Atspi.Role.COMBO_BOX,
    Atspi.Role.TEXT, Atspi.Role.ENTRY, Atspi.Role.SPIN_BUTTON, Atspi.Role.LIST, Atspi.Role.LIST_ITEM,
    Atspi.Role.PAGE_TAB, Atspi.Role.PAGE_TAB_LIST, Atspi.Role.TABLE_CELL,
}


class Events:
    """Every AT-SPI event of the program, as a screen reader would get it."""

    TYPES = ["object:state-changed:", "object:text-changed:", "object:property-change:accessible-name",
             "object:selection-changed", "focus:", "window:"]

    def __init__(self):
        self.seen = []
        self._listener = Atspi.EventListener.new(self._record)
        for kind in self.TYPES:
            self._listener.register(kind)

    def _record(self, event):
        self.seen.append(event)

    def clear(self):
        pump(0.2)
        self.seen = []

    def wait_for(self, matches, what, timeout=TIMEOUT):
        end = time.time() + timeout
        while time.time() < end:
            for event in self.seen:
                if matches(event):
                    return event
            pump(0.05)
        raise AssertionError("no event: " + what + "; got " + ", ".join(describe_event(e) for e in self.seen))


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.time() >= end:
            return
        time.sleep(0.01)


def describe_event(event):
    try:
        return "%s(%s %r)" % (event.type, event.source.get_role_name(), event.source.get_name())
    except GLib.Error:
        return event.type


def has_state(obj, state):
    return obj.get_state_set().contains(state)


def text_of(obj):
    return Atspi.Text.get_text(obj, 0, -1)


def descendants(obj):
    for i in range(obj.get_child_count()):
        child = obj.get_child_at_index(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(root, role, name=None, showing=True):
    for obj in descendants(root):
        if obj.get_role() == role and (name is None or obj.get_name() == name) \
                and (not showing or has_state(obj, Atspi.StateType.SHOWING)):
            return obj
    raise AssertionError("no %s %r" % (Atspi.Role(role).value_nick, name))


def find_all(root, role):
    return [obj for obj in descendants(root) if obj.get_role() == role]


def ancestors(obj):
    parent = obj.get_parent()
    while parent is not None:
        yield parent
        parent = parent.get_parent()


def outermost_frame(obj):
    """The frame Orca takes as the window of `obj`."""
    frame = None
    while obj is not None:
        if obj.get_role() == Atspi.Role.FRAME:
            frame = obj
        obj = obj.get_parent()
    return frame


def press(key):
    """A key as the keyboard gives it, to the window with the keyboard."""
    subprocess.run(["xdotool", "key", key], check=True, timeout=TIMEOUT)


def do_action(obj, name=None):
    count = Atspi.Action.get_n_actions(obj)
    names = [Atspi.Action.get_action_name(obj, i) for i in range(count)]
    index = names.index(name) if name else 0
    Atspi.Action.do_action(obj, index)


class Display:
    """A virtual X display of the test's own, on the first free number."""

    def __init__(self):
        read_end, write_end = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=[write_end], stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as ready:
            number = ready.readline().strip()
        if not number:
            raise AssertionError("Xvfb did not start")
        os.environ["DISPLAY"] = ":" + number

    def close(self):
        self.server.terminate()
        self.server.wait(timeout=TIMEOUT)


class Program:
    def __init__(self, executable):
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                           LC_ALL="C.UTF-8", LANG="C.UTF-8")
        self.process = subprocess.Popen([executable], env=environment)
        self.events = Events()
        self.app = self._wait_for_app()
        # No window manager gives the new window the keyboard: a click would.
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^" + APP_NAME, "windowfocus", "--sync"],
                       check=True, timeout=TIMEOUT)

    def _wait_for_app(self):
        end = time.time() + TIMEOUT * 3
        while time.time() < end:
            desktop = Atspi.get_desktop(0)
            for i in range(desktop.get_child_count()):
                app = desktop.get_child_at_index(i)
                if app is not None and app.get_name() == APP_NAME and app.get_child_count() > 0:
                    return app
            pump(0.1)
        raise AssertionError("the program did not appear on the accessibility bus")

    def window(self):
        return self.app.get_child_at_index(0)

    def tab_list(self):
        return find(self.window(), Atspi.Role.PAGE_TAB_LIST)

    def show_tab(self, title):
        tab = find(self.tab_list(), Atspi.Role.PAGE_TAB, title)
        if not has_state(tab, Atspi.StateType.SELECTED):
            do_action(tab)
            end = time.time() + TIMEOUT
            while not has_state(tab, Atspi.StateType.SELECTED) and time.time() < end:
                pump(0.05)
        pump(0.3)

    def close(self):
        self.process.terminate()
        self.process.wait(timeout=TIMEOUT)


display = None
program = None


def setUpModule():
    global display, program
    display = Display()
    program = Program(sys.argv[1])


def tearDownModule():
    program.close()
    display.close()


class ScreenReaderView(unittest.TestCase):
    def setUp(self):
        self.window = program.window()
        self.events = program.events

    def announcement_after(self, act):
        """The notification shown after `act`, and whether the focus moved."""
        self.events.clear()
        act()
        shown = self.events.wait_for(
            lambda e: e.type == "object:state-changed:showing" and e.detail1 == 1
            and e.source.get_role() == Atspi.Role.NOTIFICATION, "notification shown")
        focus_moved = any(e.type == "object:state-changed:focused" and e.detail1 == 1 for e in self.events.seen)
        return shown.source.get_name(), focus_moved

    def test_the_window_is_an_active_frame(self):
        # Orca speaks a focus change only inside the active frame.
        self.assertEqual(self.window.get_role(), Atspi.Role.FRAME)
        self.assertTrue(self.window.get_name().startswith(APP_NAME), self.window.get_name())
        end = time.time() + TIMEOUT
        while not has_state(self.window, Atspi.StateType.ACTIVE) and time.time() < end:
            pump(0.1)
        self.assertTrue(has_state(self.window, Atspi.StateType.ACTIVE))

    def test_the_tab_key_reaches_named_controls_on_every_tab(self):
        for title in TABS:
            with self.subTest(tab=title):
                program.show_tab(title)
                tab_list = program.tab_list()
                self.assertTrue(Atspi.Component.grab_focus(tab_list))
                pump(0.3)
                reached = []
                for _ in range(40):
                    self.events.clear()
                    press(KEY_TAB)
                    try:
                        focused = self.events.wait_for(
                            lambda e: e.type == "object:state-changed:focused" and e.detail1 == 1, "focus after Tab",
                            timeout=5).source
                    except AssertionError:
                        break  # the tab strip kept the focus: the page has no control Tab reaches
                    if focused.get_role() == Atspi.Role.PAGE_TAB_LIST:
                        break
                    reached.append(focused)
                spoken = []
                for focused in reached:
                    role, name = focused.get_role(), focused.get_name()
                    spoken.append("%s %s" % (name, focused.get_role_name()))
                    self.assertIn(role, CONTROL_ROLES, "focus on a %s named %r" % (focused.get_role_name(), name))
                    self.assertTrue(name.strip(), "a %s without a name" % focused.get_role_name())
                    # Orca says every container it enters that is not a bare layout one.
                    for ancestor in ancestors(focused):
                        self.assertFalse(ancestor.get_role() == Atspi.Role.LAYERED_PANE and not ancestor.get_name(),
                                         "%r is in an unnamed layered pane" % name)
                    frame = outermost_frame(focused)
                    self.assertIsNotNone(frame, "%r is in no frame" % name)
                    self.assertTrue(frame.get_name().startswith(APP_NAME))
                    self.assertTrue(has_state(frame, Atspi.StateType.ACTIVE))
                if title != "Stats":  # its counts take no focus; a screen reader reviews them
                    self.assertGreater(len(spoken), 1, "Tab reached nothing on " + title)
                print("%s: %s" % (title, " | ".join(spoken)))

    def test_drop_downs_show_their_pick(self):
        for title in TABS[:5]:
            program.show_tab(title)
        boxes = find_all(self.window, Atspi.Role.COMBO_BOX)
        self.assertEqual(len(boxes), 11)
        for box in boxes:
            with self.subTest(box=box.get_name()):
                self.assertTrue(box.get_name())
                pick = text_of(box)
                self.assertTrue(pick, "no pick read from %r" % box.get_name())
                self.assertNotEqual(pick, box.get_name())

    def test_a_new_pick_is_heard_where_the_focus_is(self):
        program.show_tab("Ground")
        terrain = find(self.window, Atspi.Role.COMBO_BOX, "Terrain")
        before = text_of(terrain)
        self.assertTrue(Atspi.Component.grab_focus(terrain))
        self.events.wait_for(lambda e: e.type == "object:state-changed:focused" and e.detail1 == 1
                             and e.source.get_name() == "Terrain", "focus on Terrain")
        self.events.clear()
        press(KEY_DOWN)
        inserted = self.events.wait_for(
            lambda e: e.type.startswith("object:text-changed:insert") and e.source.get_name() == "Terrain",
            "the new pick inserted")
        after = text_of(terrain)
        self.assertNotEqual(after, before)
        self.assertEqual(inserted.any_data, after)
        # Orca speaks an inserted text that is the selected text.
        self.assertEqual(Atspi.Text.get_n_selections(terrain), 1)
        selected = Atspi.Text.get_selection(terrain, 0)
        self.assertEqual((selected.start_offset, selected.end_offset), (0, len(after)))

    def test_results_are_read_and_announced_without_moving_the_focus(self):
        for title, (button_name, captions) in RESULTS.items():
            with self.subTest(tab=title):
                program.show_tab(title)
                button = find(self.window, Atspi.Role.PUSH_BUTTON, button_name)
                for _ in range(2):  # the same outcome again is heard again
                    message, focus_moved = self.announcement_after(lambda: do_action(button, "Press"))
                    self.assertFalse(focus_moved)
                    # One walk of the window's labels per press: each read is a round trip on the bus.
                    shown = [label.get_name() for label in find_all(self.window, Atspi.Role.LABEL)
                             if has_state(label, Atspi.StateType.SHOWING)]
                    for caption in captions:
                        fields = [name for name in shown if name.startswith(caption + ": ")]
                        self.assertEqual(len(fields), 1, "result field %r: %r" % (caption, fields))
                        self.assertIn(fields[0], message)
                        # The caption is in the field's name; read again, a review would say it twice.
                        repeated = [name for name in shown if name == caption + ":"]
                        self.assertEqual(repeated, [], "caption %r read on its own" % caption)

    def test_the_flak_list_is_announced(self):
        program.show_tab("Air")
        button = find(self.window, Atspi.Role.PUSH_BUTTON, "Resolve Flak")
        message, focus_moved = self.announcement_after(lambda: do_action(button, "Press"))
        self.assertFalse(focus_moved)
        self.assertTrue(message.startswith("Flak Dice: "), message)
        planes = find(self.window, Atspi.Role.LIST, "Planes (Top to Bottom)")
        lines = [planes.get_child_at_index(i).get_name() for i in range(planes.get_child_count())]
        self.assertTrue(lines)
        for line in lines:
            self.assertIn(line, message)

    def test_log_lines_are_announced_with_their_dice(self):
        program.show_tab("Turn")
        show_dice = find(self.window, Atspi.Role.CHECK_BOX, "Show Dice")
        if not has_state(show_dice, Atspi.StateType.CHECKED):
            do_action(show_dice)
            pump(0.3)
        self.assertTrue(has_state(show_dice, Atspi.StateType.CHECKED))
        initiative = find(self.window, Atspi.Role.PUSH_BUTTON, "Roll Initiative (2d6)")
        log = find(self.window, Atspi.Role.TEXT, "Turn log")
        before = text_of(log)
        message, focus_moved = self.announcement_after(lambda: do_action(initiative, "Press"))
        self.assertFalse(focus_moved)
        written = text_of(log)[len(before):].splitlines()
        self.assertTrue(written)
        self.assertEqual(message, ". ".join(line.removeprefix("> ") for line in written))
        self.assertRegex(message, r"\(dr: \d+\)")

    def test_the_current_tab_is_selected(self):
        program.show_tab("Barrage")
        tabs = find_all(program.tab_list(), Atspi.Role.PAGE_TAB)
        selected = [tab.get_name() for tab in tabs if has_state(tab, Atspi.StateType.SELECTED)]
        self.assertEqual(selected, ["Barrage"])

    def test_each_clear_button_says_which_log_it_clears(self):
        program.show_tab("Misc.")
        for log in ["Turn log", "Misc. log"]:
            find(self.window, Atspi.Role.PUSH_BUTTON, "Clear " + log, showing=False)

    def test_barrage_table_rows_read_without_their_padding(self):
        program.show_tab("Barrage")
        table = find(self.window, Atspi.Role.LIST, "Barrage Table")
        rows = [table.get_child_at_index(i).get_name() for i in range(table.get_child_count())]
        self.assertTrue(rows)
        for row in rows:
            self.assertNotIn("  ", row)
            self.assertEqual(row, row.strip())


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: screen_reader_view.py <talvex-aide executable>")
    unittest.main(argv=[sys.argv[0]], verbosity=2)  # the executable is read by setUpModule
