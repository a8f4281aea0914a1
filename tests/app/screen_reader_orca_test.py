#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The worked example done by keys, heard through the desktop's real screen reader, Orca.

Run inside a D-Bus session on an X server (ctest wraps it in dbus-run-session and xvfb-run).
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
# braille display is there to warn about.
ORCA_CUSTOMIZATIONS = """\
import orca.debug
import orca.settings
orca.debug.debugLevel = orca.debug.LEVEL_WARNING
orca.settings.enableBraille = False
"""


def wait_for(condition, seconds, step=0.05):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if condition():
            return True
        time.sleep(step)
    return condition()


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class Speech:
    """A private speech-dispatcher and Orca speaking through it into a file."""

    def __init__(self, directory):
        self.spoken = os.path.join(directory, "spoken.txt")
        self.read = 0
        open(self.spoken, "w").close()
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
        assert wait_for(lambda: os.path.exists(socket), 20), "speech-dispatcher did not start"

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
        started = wait_for(lambda: self.orca.poll() is not None or self.lines_so_far(), 60)
        assert started and self.orca.poll() is None, \
            "Orca did not start:\n" + open(self.orca_errors).read()
        self.take()

    def close(self):
        stop(self.orca)
        stop(self.dispatcher)

    def lines_so_far(self):
        with open(self.spoken, encoding="utf-8") as file:
            file.seek(self.read)
            return file.read()

    def take(self, quiet=1.0, longest=8.0):
        """What was spoken since the last call, once speech has been quiet for `quiet` seconds."""
        end = time.monotonic() + longest
        size, since = os.path.getsize(self.spoken), time.monotonic()
        while time.monotonic() < end:
            time.sleep(0.05)
            now = os.path.getsize(self.spoken)
            if now != size:
                size, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet and (now > self.read or
                                                        time.monotonic() - since >= 2 * quiet):
                break
        with open(self.spoken, encoding="utf-8") as file:
            file.seek(self.read)
            text = file.read()
            self.read = file.tell()
        return [line.strip() for line in text.splitlines() if line.strip()]

    def warnings(self):
        """Orca's own warning lines, without the stacks it prints before them."""
        with open(self.orca_errors, encoding="utf-8", errors="replace") as file:
            return [line.strip() for line in file if re.match(r"\d\d:\d\d:\d\d\.\d+ - ", line)]


class Program:
    def __init__(self, directory):
        # The memory list is kept in the user's data folder: a fresh one starts it empty.
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           QT_QPA_PLATFORM="xcb", LANG="de_DE.UTF-8",
                           XDG_DATA_HOME=os.path.join(directory, "data"),
                           XDG_CONFIG_HOME=os.path.join(directory, "config"))
        self.process = subprocess.Popen([PROGRAM], env=environment)
        windows = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                                  str(self.process.pid)], capture_output=True, text=True,
                                 check=True, timeout=30).stdout.split()
        self.window = windows[-1]

    def focus(self):
        # No window manager runs, so the window gets the keyboard only when told.
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window], check=True)

    def close(self):
        stop(self.process)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)


# The worked example by keys, step by step: what is pressed and what it is for.
WORKED_EXAMPLE = [
    ("Fenster aktivieren", None),
    ("Strg+A, 10 tippen", lambda: (keys("ctrl+a"), type_text("10"))),
    ("Tab Tab", lambda: keys("Tab", "Tab")),
    ("30 tippen", lambda: type_text("30")),
    ("Strg+1", lambda: keys("ctrl+1")),
    ("Strg+M", lambda: keys("ctrl+m")),
    ("Tab Tab", lambda: keys("Tab", "Tab")),
    ("5 tippen", lambda: type_text("5")),
    ("Tab Tab", lambda: keys("Tab", "Tab")),
    ("30 tippen", lambda: type_text("30")),
    ("Strg+2", lambda: keys("ctrl+2")),
    ("Strg+M", lambda: keys("ctrl+m")),
    ("Tab ×12 bis Plus", lambda: keys(*["Tab"] * 12)),
    ("Leertaste", lambda: keys("space")),
    ("Eingabetaste", lambda: keys("Return")),
    ("Umschalt+Tab ×2 zum Ergebnis", lambda: keys("shift+Tab", "shift+Tab")),
    ("Strg+M", lambda: keys("ctrl+m")),
    ("Umschalt+Tab ×8 in die Speicherliste", lambda: keys(*["shift+Tab"] * 8)),
    ("Pfeil runter", lambda: keys("Down")),
    ("Pfeil runter", lambda: keys("Down")),
    ("Strg+1", lambda: keys("ctrl+1")),
    ("Eingabetaste", lambda: keys("Return")),
    ("Tab zum Merker, Summe tippen", lambda: (keys("Tab"), type_text("Summe"))),
    ("Eingabetaste", lambda: keys("Return")),
    ("Tab Tab zu Speicher leeren", lambda: keys("Tab", "Tab")),
    ("Leertaste", lambda: keys("space")),
]


class OrcaTest(unittest.TestCase):
    def setUp(self):
        directory = tempfile.mkdtemp(prefix="phasomat-orca-")
        self.addCleanup(shutil.rmtree, directory, True)
        self.speech = Speech(directory)
        self.addCleanup(self.speech.close)
        self.program = Program(directory)
        self.addCleanup(self.program.close)

    def hear_worked_example(self):
        heard = []
        for step, action in WORKED_EXAMPLE:
            if action is None:
                self.program.focus()
            else:
                action()
            heard.append((step, self.speech.take()))
        if TRANSCRIPT:
            with open(TRANSCRIPT, "w", encoding="utf-8") as file:
                for step, lines in heard:
                    file.write(f"[{step}]\n")
                    file.writelines(f"    {line}\n" for line in lines)
                file.write("[Orcas Warnungen]\n")
                file.writelines(f"    {line}\n" for line in self.speech.warnings())
        return heard

    def test_worked_example_is_heard(self):
        heard = dict(self.hear_worked_example()[:1])
        self.assertIn("Phasomat Rahmen.", heard["Fenster aktivieren"])
        self.assertIn("Realteil Text.", heard["Fenster aktivieren"])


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
    unittest.main(verbosity=2)
