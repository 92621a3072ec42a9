"""A real screen reader on the harness's private desktop: Debian's Orca,
started with its debug log, from which the test reads what it speaks (the
"SPEECH OUTPUT" lines). speech-dispatcher's dummy module is the voice.

Orca refuses to start while another Orca of the same user runs (and its
--replace would end that one), so it runs in a PID namespace of its own,
where it sees no other process."""

import json
import os
import re
import shutil
import subprocess
import time

import harness

# What Orca speaks, then its voice as a dictionary. The echo of a key or a
# typed character has a blank before the dictionary and is left out.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)?\{")

# Orca's log is buffered by default: this line-buffers it, so what Orca has
# spoken is in the file at once.
CUSTOMIZATIONS = """\
from orca import debug
if debug.debugFile:
    debug.debugFile.reconfigure(line_buffering=True)
"""


class ScreenReader:
    def __init__(self, desktop):
        self.desktop = desktop
        self.prefs = os.path.join(desktop.root, "orca-prefs")
        os.makedirs(self.prefs)
        with open(os.path.join(self.prefs, "orca-customizations.py"), "w") as out:
            out.write(CUSTOMIZATIONS)
        # The dummy voice: nothing is played, and no sound card is needed.
        speechd = os.path.join(desktop.env["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.makedirs(speechd, exist_ok=True)
        with open(os.path.join(speechd, "speechd.conf"), "w") as out:
            out.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\nAudioOutputMethod "libao"\n')
        self.log_path = os.path.join(desktop.root, "orca-debug.log")
        self.read_lines = 0
        namespace = ["unshare", "--pid", "--fork", "--mount-proc"]
        if os.getuid() != 0:
            namespace[1:1] = ["--user", f"--map-user={os.getuid()}", f"--map-group={os.getgid()}"]
        self.process = desktop._spawn([*namespace, "orca", "--debug", f"--debug-file={self.log_path}",
                                       f"--user-prefs={self.prefs}"], log="orca", stdout=subprocess.DEVNULL)
        harness.wait_until(lambda: self._ready(), "the screen reader to start")

    def _ready(self):
        if self.process.poll() is not None:
            raise harness.Failure(f"the screen reader ended early: {self._log_tail()}")
        return "Screen reader on." in self.spoken_all()

    def keep_log(self):
        """Copies Orca's log where PLENORA_E2E_KEEP says, if it says."""
        folder = os.environ.get("PLENORA_E2E_KEEP")
        if folder:
            os.makedirs(folder, exist_ok=True)
            shutil.copy(self.log_path, os.path.join(folder, "orca-debug.log"))
            print(f"Orca's log is kept in {folder}")

    def _text(self):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as log:
                return log.read()
        except FileNotFoundError:
            return ""

    def _log_tail(self):
        return self._text()[-3000:]

    def spoken_all(self):
        return [m.group(1) for m in SPEECH.finditer(self._text())]

    def mark(self):
        """From now on, spoken() gives only what is said after this call."""
        self.read_lines = len(self.spoken_all())

    def spoken(self):
        return self.spoken_all()[self.read_lines:]

    def wait_spoken(self, pattern, what, timeout=harness.DEADLINE):
        """Waits until a line said since mark() matches pattern (a regular
        expression, matched whole); returns everything said so far."""
        regex = re.compile(pattern)

        def probe():
            said = self.spoken()
            return said if any(regex.fullmatch(line) for line in said) else None
        try:
            return harness.wait_until(probe, what, timeout)
        except harness.Failure as failure:
            raise harness.Failure(f"{failure}; the screen reader said {self.spoken()!r}")

    def _size(self):
        try:
            return os.path.getsize(self.log_path)
        except FileNotFoundError:
            return 0

    def settle(self, quiet=1.0, timeout=harness.DEADLINE):
        """Waits until Orca has written nothing for `quiet` seconds: it logs
        every event it handles, so it has then caught up with the program.
        Returns what was said since mark()."""
        end = time.monotonic() + timeout
        last = self._size()
        since = time.monotonic()
        while time.monotonic() < end:
            time.sleep(0.1)
            now = self._size()
            if now != last:
                last, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                break
        return self.spoken()
