#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program read as a screen reader reads it: through the desktop's accessibility bus.

Run inside a D-Bus session on an X server (ctest gives it its own, through run_isolated.sh);
the session bus starts the accessibility bus (at-spi-bus-launcher) when the program asks for it.
Keys are real X key presses (xdotool), so they take the program's own keyboard paths.
Usage: screen_reader_bus_test.py PATH_TO_PHASOMAT [unittest arguments]
"""

import os
import subprocess
import sys
import time
import unittest

import pyatspi
from gi.repository import GLib

PROGRAM = None

# Every control of the form in the order the tree shows it, as role and name.
CONTROLS = [
    ("panel", "Werte eintragen"),
    ("panel", "Komponentenform"),
    ("label", "j, imaginäre Einheit"),
    ("text", "Realteil"),
    ("text", "Imaginärteil"),
    ("push button", "Komponentenform leeren"),
    ("text", "Vorzeichen des Imaginärteils"),
    ("panel", "Exponentialform"),
    ("label", "mal e hoch"),
    ("label", "j im Exponenten"),
    ("text", "Betrag"),
    ("text", "Winkel in Grad"),
    ("push button", "Exponentialform leeren"),
    ("text", "Vorzeichen des Winkels"),
    ("panel", "Speicher"),
    ("list", "Speicherliste"),
    ("panel", "Merker eingeben"),
    ("text", "Merker"),
    ("push button", "Merker setzen"),
    ("push button", "Speicher leeren"),
    ("panel", "Rechnen"),
    ("text", "Operand 1, Komponentenform"),
    ("text", "Operand 1, Exponentialform"),
    ("text", "Operand 2, Komponentenform"),
    ("text", "Operand 2, Exponentialform"),
    ("text", "Ergebnis, Komponentenform"),
    ("text", "Ergebnis, Exponentialform"),
    ("panel", "Rechenart"),
    ("radio button", "Plus"),
    ("radio button", "Minus"),
    ("radio button", "Mal"),
    ("radio button", "Geteilt durch"),
    ("push button", "Gleich"),
    ("text", "Ergebnis, Exponentialform mit Winkel von -180 bis 180 Grad"),
    ("panel", "Zahlendarstellung"),
    ("radio button", "Normale Schreibweise"),
    ("radio button", "Ingenieur-Schreibweise, Exponent in Dreierschritten"),
    ("radio button", "Wissenschaftliche Schreibweise"),
]

RESULT_FIELDS = [
    "Ergebnis, Komponentenform",
    "Ergebnis, Exponentialform",
    "Ergebnis, Exponentialform mit Winkel von -180 bis 180 Grad",
]

TAB_ORDER = [
    "Realteil", "Vorzeichen des Imaginärteils", "Imaginärteil", "Komponentenform leeren",
    "Betrag", "Vorzeichen des Winkels", "Winkel in Grad", "Exponentialform leeren",
    "Speicherliste", "Merker", "Merker setzen", "Speicher leeren",
    "Operand 1, Komponentenform", "Operand 1, Exponentialform",
    "Operand 2, Komponentenform", "Operand 2, Exponentialform",
    "Ergebnis, Komponentenform", "Ergebnis, Exponentialform", "Plus", "Gleich",
    "Ergebnis, Exponentialform mit Winkel von -180 bis 180 Grad", "Normale Schreibweise",
]


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


# Generous: the program and the accessibility bus share a machine that may be busy.
def wait_until(condition, seconds=60.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump(0.05)
        if condition():
            return True
    return False


def accessibility_bus_answers():
    try:
        return pyatspi.Registry.getDesktop(0).childCount >= 0
    except GLib.GError:
        return False


def walk(accessible):
    yield accessible
    for child in accessible:
        if child is not None:
            yield from walk(child)


def describe(event):
    data = event.any_data
    return f"{event.type} on {event.source.name!r}: {data if isinstance(data, str) else '-'}"


class Program:
    """The program under test, its accessible tree and the events it sends."""

    def __init__(self, on_stop):
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           QT_QPA_PLATFORM="xcb", LANG="de_DE.UTF-8", LC_ALL="de_DE.UTF-8")
        # The session bus starts the accessibility bus and its registry at the first question.
        # Asked by the program on a busy machine, that may outlast the program's one try at
        # start-up; asked here first, the program finds them running.
        assert wait_until(accessibility_bus_answers, 120), "the accessibility bus did not start"
        self.process = subprocess.Popen([PROGRAM], env=environment)
        on_stop(self.close)
        self.events = []
        self._listen = self._record
        for kind in ("object:", "focus:"):
            pyatspi.Registry.registerEventListener(self._listen, kind)
        self.application = None
        found = wait_until(lambda: self._find_application() is not None, 120)
        assert found, "the program never appeared on the accessibility bus"
        self.frame = self.application[0]
        # The calculator's form, below the window beside the menu bar.
        self.form = next(child for child in self.frame if child.getRole() == pyatspi.ROLE_FILLER)
        self._focus_window()

    def _record(self, event):
        # The desktop and programs of earlier tests send events too.
        if event.source.get_process_id() == self.process.pid:
            self.events.append(event)

    def _find_application(self):
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.get_process_id() == self.process.pid \
                    and application.childCount > 0:
                self.application = application
        return self.application

    def _focus_window(self):
        # No window manager runs, so the program's window gets the keyboard only when told.
        windows = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                                  str(self.process.pid)], capture_output=True, text=True,
                                 check=True).stdout.split()
        subprocess.run(["xdotool", "windowfocus", "--sync", windows[-1]], check=True)
        assert wait_until(lambda: self.focused() is not None), "no control took the focus"

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._listen, "object:", "focus:")
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()

    def control(self, name):
        for accessible in walk(self.form):
            if accessible.name == name:
                return accessible
        raise AssertionError(f"no control named {name!r}")

    def focused(self):
        for accessible in walk(self.form):
            if accessible.getState().contains(pyatspi.STATE_FOCUSED) and \
                    accessible.getRole() != pyatspi.ROLE_LIST_ITEM:
                return accessible
        return None

    def keys(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "30", *keys], check=True)
        pump(0.3)

    def type(self, text):
        """Types `text` over the whole text of the focused field."""
        self.keys("ctrl+a")
        subprocess.run(["xdotool", "type", "--delay", "30", text], check=True)
        pump(0.3)

    def text(self, name, expected=None):
        """The text of a field, waited for while it is not yet `expected`."""
        read = lambda: self.control(name).queryText().getText(0, -1)
        if expected is not None:
            wait_until(lambda: read() == expected)
        return read()

    def take_events(self, type_prefix, count=0):
        """The events of a kind so far, after waiting for `count` of them (a busy machine is
        slow to deliver)."""
        wait_until(lambda: sum(event.type.startswith(type_prefix) for event in self.events)
                   >= count, 60.0 if count else 0.3)
        taken = [event for event in self.events if event.type.startswith(type_prefix)]
        self.events = [event for event in self.events if not event.type.startswith(type_prefix)]
        return taken


class BusTest(unittest.TestCase):
    def setUp(self):
        self.program = Program(self.addCleanup)

    def test_every_control_tells_its_role_name_and_description(self):
        frame = self.program.frame
        self.assertEqual((frame.getRoleName(), frame.name), ("frame", "Phasomat"))
        self.assertEqual(frame.description,
                         "Rechner für komplexe Zahlen in Komponentenform und Exponentialform. "
                         "Zahl eintragen, mit Strg+1 oder Strg+2 in einen Operanden laden, mit "
                         "der Eingabetaste rechnen.")
        controls = list(walk(self.program.form))[1:]
        self.assertEqual([(control.getRoleName(), control.name) for control in controls],
                         CONTROLS)
        for control in controls:
            self.assertTrue(control.description, control.name)
        for field in RESULT_FIELDS:
            self.assertTrue(self.program.control(field).description.endswith(
                "Zustand: noch kein Ergebnis"), field)

    def test_operations_are_labelled_by_their_group(self):
        group = self.program.control("Rechenart")
        for accessible in group:
            labels = [relation.getTarget(0).name for relation in accessible.getRelationSet()
                      if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY]
            self.assertEqual(labels, ["Rechenart"], accessible.name)

    def test_tab_moves_the_focus_in_the_layout_order(self):
        self.program.take_events("focus:")
        heard = []
        for _ in TAB_ORDER:
            before = self.program.focused()
            heard.append(before.name)
            self.program.keys("Tab")
            wait_until(lambda: self.program.focused() != before)
        self.assertEqual(heard, TAB_ORDER)
        focus_events = [event.source.name
                        for event in self.program.take_events("focus:", len(TAB_ORDER))]
        self.assertEqual(focus_events, TAB_ORDER[1:] + ["Realteil"])

    def test_worked_example_from_the_keyboard_is_announced(self):
        program = self.program
        self.assertEqual(program.focused().name, "Realteil")
        program.type("10")
        program.keys("Tab", "Tab")
        program.type("30")
        program.keys("ctrl+1", "Tab", "Tab")
        program.type("5")
        program.keys("Tab", "Tab")
        program.type("30")
        program.keys("ctrl+2")
        # The value fields give their values in words.
        self.assertEqual(program.text("Operand 1, Komponentenform", "10 plus j 30"),
                         "10 plus j 30")
        self.assertEqual(program.text("Operand 2, Exponentialform", "Betrag 5, Winkel 30 Grad"),
                         "Betrag 5, Winkel 30 Grad")
        program.keys(*["Tab"] * 12)
        wait_until(lambda: program.focused().name == "Plus")
        self.assertEqual(program.focused().name, "Plus")
        program.keys("space")
        program.take_events("object:property-change:accessible-description")
        program.keys("Return")

        # Every description change carries its words; the result fields' states change too.
        changed = program.take_events("object:property-change:accessible-description", 4)
        self.assertTrue(all(isinstance(event.any_data, str) for event in changed))
        self.assertEqual([event.any_data for event in changed if event.source.name == "Plus"],
                         ["Ergebnis: 14,330127 plus j 32,5; Betrag 35,519045, Winkel 66,206023 "
                          "Grad"])
        self.assertEqual([program.text(field) for field in RESULT_FIELDS],
                         ["14,330127 plus j 32,5", "Betrag 35,519045, Winkel 66,206023 Grad",
                          "Betrag 35,519045, Winkel 66,206023 Grad"])
        for field in RESULT_FIELDS:
            self.assertTrue(program.control(field).description.endswith("Zustand: gültig"))

    def test_a_failed_division_is_announced_on_the_equals_button(self):
        program = self.program
        program.control("Geteilt durch").queryAction().doAction(0)
        gleich = program.control("Gleich")
        gleich.queryComponent().grabFocus()
        self.assertTrue(wait_until(lambda: program.focused().name == "Gleich"))
        program.take_events("object:")
        program.keys("space")
        announced = [event.any_data for event in
                     program.take_events("object:property-change:accessible-description", 5)
                     if isinstance(event.any_data, str) and event.source.name == "Gleich"]
        self.assertEqual(announced, ["Fehler: Division durch null"])

    def test_memory_list_reports_its_lines_and_takes_the_focus(self):
        program = self.program
        memory = program.control("Speicherliste")
        program.type("7")
        program.keys("ctrl+m", "ctrl+m")
        added = [event for event in program.take_events("object:children-changed:add", 2)
                 if event.source == memory]
        self.assertEqual(memory.childCount, 2)
        self.assertEqual([(event.source.name, event.any_data.name) for event in added],
                         [("Speicherliste", memory[0].name), ("Speicherliste", memory[1].name)])
        self.assertEqual(memory[0].name,
                         "7 plus j 30. Betrag 30,805844, Winkel 76,865978 Grad. Zeile 1 von 2")

        self.assertTrue(memory.queryComponent().grabFocus())
        self.assertTrue(wait_until(lambda: program.focused() == memory))
        # The first line is chosen on arrival, so the keys work at once.
        self.assertTrue(memory[0].getState().contains(pyatspi.STATE_SELECTED))
        program.keys("Down", "ctrl+1")
        self.assertEqual(program.text("Operand 1, Komponentenform", "7 plus j 30"),
                         "7 plus j 30")
        # Once the focus has left the list, no line of it claims the focus.
        program.keys("Tab")
        wait_until(lambda: program.focused().name == "Merker")
        self.assertEqual(program.focused().name, "Merker")
        self.assertFalse(any(line.getState().contains(pyatspi.STATE_FOCUSED) for line in memory))

        program.control("Merker").queryEditableText().setTextContents("Last")
        program.control("Merker setzen").queryAction().doAction(0)
        renamed = program.take_events("object:property-change:accessible-name", 1)
        self.assertEqual([event.source.name for event in renamed],
                         [memory[1].name])
        self.assertIn(". Merker Last. ", memory[1].name)

        program.control("Speicher leeren").queryAction().doAction(0)
        removed = program.take_events("object:children-changed:remove", 2)
        self.assertEqual([event.source.name for event in removed], ["Speicherliste"] * 2)
        self.assertEqual(memory.childCount, 0)


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main(verbosity=2)
