#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The worked example done by keys, heard through the desktop's real screen reader, Orca.

Run inside a D-Bus session on an X server (ctest gives it its own, through run_isolated.sh).
Orca speaks through a private speech-dispatcher whose only voice is its generic module writing
each utterance to a file, so no sound card is needed and the file holds, line by line, what a
user would have heard. Orca, speech-dispatcher and the program are started and stopped by their
process ids.
Usage: screen_reader_orca_test.py PATH_TO_PHASOMAT [--transcript FILE] [unittest arguments]
Exits with 77 (skipped) where Orca or speech-dispatcher is not installed.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

PROGRAM = None
TRANSCRIPT = None
SKIPPED = 77

# The voice writes one line per utterance, in UTF-8 whatever language Orca asks for; a chunk
# splitter that never matches keeps each utterance whole.
VOICE_MODULE = """\
GenericExecuteSynth "printf '%s\\\\n' \\'$DATA\\' >> {spoken}"
GenericLanguage "de" "de" "utf-8"
GenericLanguage "en" "en" "utf-8"
GenericRecodeFallback "utf-8"
AddVoice "de" "MALE1" "de"
DefaultVoice "de"
GenericMaxChunkLength 100000
GenericDelimiters "`"
"""

# The generic module opens an audio device it never uses: ALSA's null device.
DISPATCHER_CONFIG = """\
AddModule "logger" "sd_generic" "logger.conf"
DefaultModule logger
DefaultLanguage "de"
AudioOutputMethod "alsa"
AudioALSADevice "null"
"""

# Orca's warnings (an event it cannot speak, among them) go to its standard error output; no
# braille display is there to warn about. The names of the keys pressed are not spoken: on a
# busy machine their echo comes late and cuts off what the program had Orca say.
ORCA_CUSTOMIZATIONS = """\
import orca.debug
import orca.settings
orca.debug.debugLevel = orca.debug.LEVEL_WARNING
orca.settings.enableBraille = False
orca.settings.enableKeyEcho = False
"""


# Generous bounds: Orca, speech-dispatcher and the program share a machine that may be busy.
STARTS_WITHIN = 120
SPOKEN_WITHIN = 60


def wait_for(condition, seconds, step=0.05):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if condition():
            return True
        time.sleep(step)
    return condition()


def other_orcas():
    """The process ids of the Orcas this user runs, as Orca itself finds them."""
    return subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                          capture_output=True, text=True).stdout.split()


def stop(process):
    if process is not None and process.poll() is None:
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class Speech:
    """A private speech-dispatcher and Orca speaking through it into a file."""

    def __init__(self, directory):
        self.directory = directory
        self.dispatcher = self.orca = None
        self.spoken = os.path.join(directory, "spoken.txt")
        self.read = 0
        open(self.spoken, "w").close()

    def start(self):
        """Starts both; close() ends whichever of them started, also when this fails."""
        directory = self.directory
        config = os.path.join(directory, "speech-dispatcher")
        os.makedirs(os.path.join(config, "modules"))
        with open(os.path.join(config, "speechd.conf"), "w") as file:
            file.write(DISPATCHER_CONFIG)
        with open(os.path.join(config, "modules", "logger.conf"), "w") as file:
            file.write(VOICE_MODULE.format(spoken=self.spoken))
        socket = os.path.join(directory, "speechd.sock")
        self.dispatcher = subprocess.Popen(
            ["speech-dispatcher", "--run-single", "--timeout", "0",
             "--communication-method", "unix_socket", "--socket-path", socket,
             "--config-dir", config, "--log-dir", directory],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        assert wait_for(lambda: os.path.exists(socket) or self.dispatcher.poll() is not None,
                        STARTS_WITHIN) and self.dispatcher.poll() is None, \
            "speech-dispatcher did not start"

        preferences = os.path.join(directory, "orca")
        os.makedirs(preferences)
        with open(os.path.join(preferences, "orca-customizations.py"), "w") as file:
            file.write(ORCA_CUSTOMIZATIONS)
        self.orca_errors = os.path.join(directory, "orca.err")
        # Orca in German, as a German user runs it; Python's gettext reads LANGUAGE alone.
        environment = dict(os.environ, SPEECHD_ADDRESS="unix_socket:" + socket,
                           LANGUAGE="de", GTK_A11Y="atspi")
        with open(self.orca_errors, "w") as errors:
            self.orca = subprocess.Popen(["orca", "--user-prefs", preferences],
                                         env=environment, stdout=errors, stderr=errors)
        started = wait_for(lambda: self.orca.poll() is not None or bool(self.lines_so_far()),
                           STARTS_WITHIN)
        assert started and self.orca.poll() is None, \
            "Orca did not start:\n" + open(self.orca_errors).read()
        self.take()

    def close(self):
        stop(self.orca)
        stop(self.dispatcher)

    def lines_so_far(self):
        """The whole lines spoken since the last take(); the voice may be writing the next."""
        with open(self.spoken, "rb") as file:
            file.seek(self.read)
            written = file.read()
        return written[:written.rfind(b"\n") + 1]

    def take(self, expected=()):
        """What was spoken since the last call, once everything `expected` has been heard (or
        Orca has ended); with it, whether it all was."""
        def lines(written):
            text = written.decode("utf-8")
            return [line.strip() for line in text.splitlines() if line.strip()]
        wait_for(lambda: self.orca.poll() is not None or
                 all(heard_in(item, lines(self.lines_so_far())) for item in expected),
                 SPOKEN_WITHIN)
        written = self.lines_so_far()
        self.read += len(written)
        heard = lines(written)
        return heard, all(heard_in(item, heard) for item in expected)

    def warnings(self):
        """Orca's own warning lines, without the stacks it prints before them."""
        with open(self.orca_errors, encoding="utf-8", errors="replace") as file:
            return [line.strip() for line in file if re.match(r"\d\d:\d\d:\d\d\.\d+ - ", line)]


class Program:
    def __init__(self, directory, on_stop):
        # The memory list is kept in the user's data folder: a fresh one starts it empty.
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           QT_QPA_PLATFORM="xcb", LANG="de_DE.UTF-8",
                           XDG_DATA_HOME=os.path.join(directory, "data"),
                           XDG_CONFIG_HOME=os.path.join(directory, "config"))
        self.process = subprocess.Popen([PROGRAM], env=environment)
        on_stop(self.close)
        windows = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                                  str(self.process.pid)], capture_output=True, text=True,
                                 check=True, timeout=STARTS_WITHIN).stdout.split()
        self.window = windows[-1]

    def focus(self):
        # No window manager runs, so the window gets the keyboard only when told.
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window], check=True)

    def close(self):
        stop(self.process)


def keys(*names):
    # Keys in a quick row have Orca's answers to the earlier ones cut off the last one.
    subprocess.run(["xdotool", "key", "--delay", "300", *names], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)


OPERAND_1 = "10 plus j 30; Betrag 31,622777, Winkel 71,565051 Grad"
OPERAND_2 = "4,330127 plus j 2,5; Betrag 5, Winkel 30 Grad"
RESULT = "14,330127 plus j 32,5; Betrag 35,519045, Winkel 66,206023 Grad"
REFUSED = "„Summe“ ist keine Zahl, die eingefügt werden kann."
# The memory list's lines, read where the focus is.
LINE_1 = "10 plus j 30. Betrag 31,622777, Winkel 71,565051 Grad"
LINE_2 = "4,330127 plus j 2,5. Betrag 5, Winkel 30 Grad"
LINE_3 = "14,330127 plus j 32,5. Betrag 35,519045, Winkel 66,206023 Grad"
DESCRIPTION = ("Rechner für komplexe Zahlen in Komponentenform und Exponentialform. Zahl "
               "eintragen, mit Strg+1 oder Strg+2 in einen Operanden laden, mit der "
               "Eingabetaste rechnen.")

# The worked example by keys, step by step: what is pressed, and what must be heard then (each
# a whole utterance, or a part of one where it ends in "…").
WORKED_EXAMPLE = [
    ("Fenster aktivieren", None, ["Phasomat Rahmen.", DESCRIPTION, "Realteil Text.", "10."]),
    ("Umschalt+Tab ×2 zum leeren Ergebnis", lambda: keys("shift+Tab", "shift+Tab"),
     ["leer.…"]),
    ("Tab ×2 zurück", lambda: keys("Tab", "Tab"), ["Realteil Text.", "10 ausgewählt."]),
    ("10 tippen", lambda: type_text("10"), []),
    ("Tab Tab", lambda: keys("Tab", "Tab"), ["Imaginärteil Text.", "30 ausgewählt."]),
    ("30 tippen", lambda: type_text("30"), []),
    ("Strg+1", lambda: keys("ctrl+1"), ["Operand 1: " + OPERAND_1]),
    ("Strg+M", lambda: keys("ctrl+m"), ["Im Speicher abgelegt, Zeile 1 von 1"]),
    ("Tab Tab", lambda: keys("Tab", "Tab"), ["Betrag Text.", "5 ausgewählt."]),
    ("5 tippen", lambda: type_text("5"), []),
    ("Tab Tab", lambda: keys("Tab", "Tab"), ["Winkel in Grad Text.", "30 ausgewählt."]),
    ("30 tippen", lambda: type_text("30"), []),
    ("Strg+2", lambda: keys("ctrl+2"), ["Operand 2: " + OPERAND_2]),
    ("Strg+M", lambda: keys("ctrl+m"), ["Im Speicher abgelegt, Zeile 2 von 2"]),
    ("Tab ×12 bis Plus", lambda: keys(*["Tab"] * 12), ["Plus."]),
    ("Leertaste", lambda: keys("space"), []),
    ("Eingabetaste", lambda: keys("Return"), ["Ergebnis: " + RESULT]),
    ("Umschalt+Tab ×2 zum Ergebnis", lambda: keys("shift+Tab", "shift+Tab"),
     ["Ergebnis, Komponentenform nur lesbar Text.", "14,330127 plus j 32,5 ausgewählt."]),
    ("Strg+M", lambda: keys("ctrl+m"), ["Im Speicher abgelegt, Zeile 3 von 3"]),
    ("Umschalt+Tab ×8 in die Speicherliste", lambda: keys(*["shift+Tab"] * 8),
     [LINE_1 + ". Zeile 1 von 3."]),
    ("Pfeil runter", lambda: keys("Down"), [LINE_2 + ". Zeile 2 von 3."]),
    ("Pfeil runter", lambda: keys("Down"), [LINE_3 + ". Zeile 3 von 3."]),
    ("Strg+1", lambda: keys("ctrl+1"), ["Operand 1: " + RESULT]),
    ("Eingabetaste", lambda: keys("Return"), ["Ergebnis: 18,660254 plus j 35; …"]),
    ("Tab zum Merker, Summe tippen", lambda: (keys("Tab"), type_text("Summe")), []),
    ("Eingabetaste", lambda: keys("Return"),
     ["Merker gesetzt, Zeile 3 von 3: " + LINE_3 + ". Merker Summe"]),
    ("Tab Tab zu Speicher leeren", lambda: keys("Tab", "Tab"), ["Speicher leeren Druckknopf."]),
    ("Leertaste", lambda: keys("space"), ["Speicherliste geleert"]),
    ("Umschalt+Tab ×2 zum Merker", lambda: keys("shift+Tab", "shift+Tab"), ["Merker Text."]),
    ("3,5-2j tippen, kopieren, als Zahl einfügen",
     lambda: (type_text("3,5-2j"), keys("ctrl+a", "ctrl+c", "ctrl+shift+v")),
     ["Eingefügt: 3,5 minus j 2"]),
    ("Summe tippen, kopieren, als Zahl einfügen",
     lambda: (keys("ctrl+a"), type_text("Summe"), keys("ctrl+a", "ctrl+c", "ctrl+shift+v")),
     [REFUSED + "…"]),
    ("Escape", lambda: keys("Escape"), []),
]


# Never heard: symbols read out, the noise of a selection left behind, the caption's address.
# The message about a refused paste names the forms to type, symbols and all.
NEVER_HEARD = ["+j", "*e^j", "Stern", "Dach", "Semikolon", "nicht mehr ausgewählt", "@"]
LONE_SIGNS = ["+", "-", "+.", "-."]


def heard_in(expected, lines):
    if expected.endswith("…"):
        return any(line.startswith(expected[:-1]) for line in lines)
    return expected in lines


class OrcaTest(unittest.TestCase):
    def setUp(self):
        directory = tempfile.mkdtemp(prefix="phasomat-orca-")
        self.addCleanup(shutil.rmtree, directory, True)
        self.speech = Speech(directory)
        self.addCleanup(self.speech.close)
        self.speech.start()
        self.program = Program(directory, self.addCleanup)

    def hear_worked_example(self):
        heard = []
        for step, action, expected in WORKED_EXAMPLE:
            if action is None:
                self.program.focus()
            else:
                action()
            lines, complete = self.speech.take(expected)
            heard.append((step, lines))
            # The steps after one that was not heard whole would each wait in vain.
            if not complete:
                break
        if TRANSCRIPT:
            with open(TRANSCRIPT, "w", encoding="utf-8") as file:
                for step, lines in heard:
                    file.write(f"[{step}]\n")
                    file.writelines(f"    {line}\n" for line in lines)
                file.write("[Orcas Warnungen]\n")
                file.writelines(f"    {line}\n" for line in self.speech.warnings())
        return heard

    def test_worked_example_is_heard(self):
        heard = self.hear_worked_example()
        missed = [(step, expected) for (step, lines), (_, _, expectations) in
                  zip(heard, WORKED_EXAMPLE) for expected in expectations
                  if not heard_in(expected, lines)]
        wrong = [(step, line) for step, lines in heard for line in lines
                 if line in LONE_SIGNS or (not line.startswith(REFUSED) and
                                           any(symbol in line for symbol in NEVER_HEARD))]
        transcript = "\n".join(f"[{step}] {' | '.join(lines)}" for step, lines in heard)
        self.assertEqual(missed, [], transcript)
        self.assertEqual(wrong, [], transcript)
        # The window's description once, at its activation; the refused paste's message once.
        for once in (DESCRIPTION, REFUSED):
            self.assertEqual(sum(line.startswith(once) for _, lines in heard for line in lines),
                             1, transcript)
        # Nothing the program sent that Orca could not speak. (Orca warns of its own accord
        # when a closed message box leaves it without a focus for a moment.)
        self.assertEqual([line for line in self.speech.warnings() if "SPEECH" in line], [])


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    if "--transcript" in sys.argv:
        at = sys.argv.index("--transcript")
        TRANSCRIPT = sys.argv[at + 1]
        del sys.argv[at:at + 2]
    missing = [tool for tool in ("orca", "speech-dispatcher") if shutil.which(tool) is None]
    if missing:
        print("SKIPPED: Orca test needs " + " and ".join(missing) +
              " (Debian packages orca, speech-dispatcher)")
        sys.exit(SKIPPED)
    # Orca runs once per user on the whole machine, whatever its session: another test run's
    # Orca is waited for; the user's own, which never ends, is left alone.
    if not wait_for(lambda: not other_orcas(), STARTS_WITHIN, step=0.5):
        print("SKIPPED: another Orca runs for this user (process " +
              ", ".join(other_orcas()) + "); Orca allows one")
        sys.exit(SKIPPED)
    unittest.main(verbosity=2)
