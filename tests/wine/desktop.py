"""The Windows packages on a real X display under Wine, as their users meet
them: Xvfb with a window manager, real clicks and key presses (xdotool),
texts read back through the clipboard (xclip), and what Windows itself holds
(native dialogs, shortcuts, screen pixels) read by shell_probe.exe. Shared by
the scenarios in this folder; every wait has a deadline."""

import os
import re
import subprocess
import sys
import tempfile
import time
import zipfile

DEADLINE = 90.0  # Wine starts slowly on a busy machine
SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


class Failure(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise Failure(message)


def expect_equal(got, wanted, what):
    if got != wanted:
        raise Failure(f"{what}: expected {wanted!r}, got {got!r}")


def wait_until(probe, what, timeout=DEADLINE, every=0.3):
    end = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(every)


def wine_environment(prefix, **extra):
    # English with a decimal point, whatever the caller's locale, unless the
    # scenario asks for another.
    env = dict(os.environ, WINEPREFIX=prefix, WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=",
               LC_ALL="C.UTF-8", LANG="C.UTF-8")
    # The packages bring their own DLLs: nothing from the build's path.
    for name in ("WINEPATH", "LANGUAGE", "LOCPATH"):
        env.pop(name, None)
    env.update(extra)
    return env


def windows_path(path):
    """A Unix path as a Windows program sees it, through Wine's Z: drive."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def unpack_zip(zip_path, folder):
    """The portable folder as a user unpacks it; the path of its Plenora.exe."""
    with zipfile.ZipFile(zip_path) as archive:
        archive.extractall(folder)
    found = [os.path.join(root, "Plenora.exe") for root, _, files in os.walk(folder) if "Plenora.exe" in files]
    expect(len(found) == 1, f"one Plenora.exe in the zip, found {found}")
    return found[0]


class Display:
    """Xvfb with a window manager, as the desktop a Windows program meets."""

    def __init__(self, env):
        self.env = dict(env)
        self.processes = []

    def __enter__(self):
        read, write = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        self.processes.append(xvfb)
        with os.fdopen(read) as stream:
            number = stream.readline().strip()
        expect(number, "Xvfb gave no display number")
        self.env["DISPLAY"] = ":" + number
        self.processes.append(subprocess.Popen(["openbox"], env=self.env, stdout=subprocess.DEVNULL,
                                               stderr=subprocess.DEVNULL))
        return self

    def __exit__(self, *exc):
        # Every Wine process of the prefix ends with the display.
        subprocess.run(["wineserver", "-k"], env=self.env, check=False, timeout=60)
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()

    def xdotool(self, *args):
        result = subprocess.run(["xdotool", *map(str, args)], env=self.env, capture_output=True, text=True,
                                check=False)
        return result.stdout.strip() if result.returncode == 0 else None

    def windows_named(self, pattern):
        return (self.xdotool("search", "--onlyvisible", "--name", pattern) or "").split()

    def window_names(self):
        return [self.xdotool("getwindowname", window) for window in self.windows_named(".")]

    def clipboard(self):
        result = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=self.env, capture_output=True,
                                check=False, timeout=10)
        return result.stdout.decode(errors="replace") if result.returncode == 0 else None

    def set_clipboard(self, text):
        # xclip keeps serving the selection from the background until
        # another client (the program's copy) takes it.
        subprocess.run(["xclip", "-i", "-selection", "clipboard"], input=text.encode(), env=self.env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True, timeout=10)

    def wine(self, *args, timeout=300, env=None):
        # Output goes to files, not pipes: the Wine processes a call may
        # start (the server, services, the desktop) inherit its output and
        # live on with whatever else runs, so a pipe would not close until
        # the prefix stops, the installer waiting for a key all the while.
        with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
            result = subprocess.run(["wine", *args], env=env or self.env, stdout=out, stderr=err, timeout=timeout,
                                    check=False)
            out.seek(0)
            err.seek(0)
            result.stdout, result.stderr = out.read(), err.read()
        return result


class Probe:
    """shell_probe.exe: what Windows holds, read through its own calls."""

    def __init__(self, display, exe):
        self.display = display
        self.exe = exe

    def run(self, *args, env=None):
        result = self.display.wine(self.exe, *args, timeout=120, env=env)
        expect(result.returncode == 0, f"shell_probe {' '.join(args)} failed: {result.stderr!r}")
        return result.stdout.decode("utf-8")

    def windows(self, env=None):
        """[(title, [(class, text), ...]), ...] of the visible native windows."""
        found = []
        for line in self.run("windows", env=env).splitlines():
            if line.startswith("window\t"):
                found.append((line.split("\t", 1)[1], []))
            elif line.startswith("\t") and found:
                parts = line[1:].split("\t", 1)
                found[-1][1].append((parts[0], parts[1] if len(parts) > 1 else ""))
        return found

    def link(self, path):
        fields = {}
        for line in self.run("link", windows_path(path)).splitlines():
            name, _, value = line.partition("\t")
            fields[name] = value
        return fields

    def icons(self, windows_file):
        return int(self.run("icons", windows_file).strip())

    def capture(self, x, y, width, height, out):
        self.run("capture", str(x), str(y), str(width), str(height), windows_path(out))
        return Image.read_ppm(out)


class Image:
    def __init__(self, width, height, pixels):
        self.width, self.height, self.pixels = width, height, pixels

    @staticmethod
    def read_ppm(path):
        with open(path, "rb") as stream:
            data = stream.read()
        match = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)
        expect(match, f"{path} is no binary PPM")
        width, height = int(match.group(1)), int(match.group(2))
        return Image(width, height, data[match.end():])

    def at(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.pixels[i:i + 3])

    def crop(self, x, y, width, height):
        rows = [self.pixels[((y + r) * self.width + x) * 3:((y + r) * self.width + x + width) * 3]
                for r in range(height)]
        return Image(width, height, b"".join(rows))


# The window's layout in logical pixels, from the program's own table.
def _field_boxes():
    with open(os.path.join(SOURCE, "model", "field_boxes.h"), encoding="utf-8") as stream:
        text = stream.read()
    boxes = {}
    for block in re.findall(r"\{\.tag = (\w+)Tag,(.*?)\}\}", text, re.S):
        name, body = block
        values = dict(re.findall(r"\.(\w+) = (-?\d+)", body))
        boxes[name] = {key: int(value) for key, value in values.items()}
    expect(len(boxes) == 11, f"eleven field boxes in model/field_boxes.h, found {sorted(boxes)}")
    return boxes


BOXES = _field_boxes()
BODIES = list(BOXES)  # in tag order: Sun, Mercury, ..., Pluto
FIELD_HEIGHT = 19
PANEL = (163, 21)  # the adjust panel's place in the window
PANEL_FIELD_LEFT, PANEL_FIELD_WIDTH = 82, 46


def _field_point(name):
    """A point of the body's weight field that no field above it covers."""
    box = BOXES[name]
    y = box["top"] + FIELD_HEIGHT // 2
    higher = [b for b in BOXES.values() if b["stackingRank"] > box["stackingRank"]]
    for x in range(box["left"] + 4, box["left"] + box["width"] - 4):
        if not any(b["left"] <= x < b["left"] + b["width"] and b["top"] <= y < b["top"] + FIELD_HEIGHT
                   for b in higher):
            return x, y
    raise Failure(f"the {name} field is covered everywhere")


FIELDS = {name: _field_point(name) for name in BODIES}
PANEL_FIELDS = {name: (PANEL[0] + PANEL_FIELD_LEFT + PANEL_FIELD_WIDTH // 2, PANEL[1] + BOXES[name]["fieldTop"] + 9)
                for name in BODIES if name != "Earth"}
ADJUST = (414, 400)
ABOUT = (414, 418)
OK = (PANEL[0] + 55 + 37, PANEL[1] + 308 + 12)
WINDOW_SIZE = (507, 438)


class Program:
    """Plenora.exe started under Wine, its main window found and activated."""

    def __init__(self, display, exe, env=None, scale=1.0):
        self.display = display
        self.scale = scale
        self.env = dict(display.env, **(env or {}))
        before = set(display.windows_named("^Plenora$"))
        self.process = subprocess.Popen(["wine", exe], env=self.env, stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT)

        def new_window():
            return [w for w in display.windows_named("^Plenora$") if w not in before]

        try:
            self.window = wait_until(new_window, f"the window of {exe}")[0]
        except Failure as failure:
            self.kill()
            raise Failure(f"{failure}; the windows shown: {display.window_names()}") from None
        display.xdotool("windowactivate", "--sync", self.window)

    def place(self, x, y):
        return round(x * self.scale), round(y * self.scale)

    def click(self, x, y):
        px, py = self.place(x, y)
        self.display.xdotool("mousemove", "--window", self.window, px, py, "click", 1)

    def key(self, *keys):
        # Real key presses to the active window: Wine may drop keys sent to a
        # window as synthetic events.
        self.display.xdotool("windowactivate", "--sync", self.window)
        self.display.xdotool("key", "--clearmodifiers", *keys)

    def type(self, text):
        self.display.xdotool("type", "--delay", 40, "--", text)

    def geometry(self, window=None):
        out = self.display.xdotool("getwindowgeometry", "--shell", window or self.window) or ""
        values = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
        return tuple(int(values.get(k, -1)) for k in ("X", "Y", "WIDTH", "HEIGHT"))

    def drag(self, start, by, while_held, steps=8):
        """Presses on start (in the window), moves by (on the screen) and
        calls while_held() before releasing."""
        x0, y0, _, _ = self.geometry()
        sx, sy = (a + b for a, b in zip((x0, y0), self.place(*start)))
        self.display.xdotool("mousemove", sx, sy)
        self.display.xdotool("mousedown", 1)
        try:
            for i in range(1, steps + 1):
                self.display.xdotool("mousemove", sx + by[0] * i // steps, sy + by[1] * i // steps)
            while_held()
        finally:
            self.display.xdotool("mouseup", 1)

    def _copied_by(self, press, timeout):
        """What press() puts on the clipboard; None when it copies nothing."""
        sentinel = f"(nothing copied {time.monotonic_ns()})"
        self.display.set_clipboard(sentinel)
        press()

        def changed():
            text = self.display.clipboard()
            return text if text not in (None, sentinel) else None

        try:
            return wait_until(changed, "the clipboard", timeout=timeout, every=0.1)
        except Failure:
            return None

    def copied(self, *keys, timeout=10.0):
        """What the keys (ending in a copy) put on the clipboard; None when
        they copied nothing."""
        return self._copied_by(lambda: self.key(*keys), timeout)

    def field_text(self, x, y):
        """The text of the field at x, y: clicked, all selected, copied."""
        self.click(x, y)
        return self.copied("ctrl+a", "ctrl+c")

    def weights(self):
        return {name: self.field_text(*FIELDS[name]) for name in BODIES}

    def type_into(self, x, y, text):
        self.click(x, y)
        self.key("ctrl+a")
        self.type(text)

    def reports(self):
        """The open error reports (the program's other windows named Plenora)."""
        return [w for w in self.display.windows_named("^Plenora$") if w != self.window]

    def report_text(self):
        """The one open report's text, copied as Windows copies a message box."""
        report = wait_until(self.reports, "the error report")
        expect(len(report) == 1, f"one error report open, found {len(report)}")

        def press():
            self.display.xdotool("windowactivate", "--sync", report[0])
            self.display.xdotool("key", "--clearmodifiers", "ctrl+c")

        text = self._copied_by(press, DEADLINE)
        expect(text is not None, "Ctrl+C copied nothing from the report")
        return text

    def dismiss_report(self):
        report = self.reports()
        self.display.xdotool("windowactivate", "--sync", report[0])
        self.display.xdotool("key", "--clearmodifiers", "Return")
        wait_until(lambda: not self.reports(), "the error report to close")

    def ended(self, timeout=DEADLINE):
        """The exit code once the program has ended; None if it goes on."""
        try:
            code = self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            return None
        return code

    def quit(self):
        self.key("ctrl+q")
        code = self.ended()
        expect(code is not None, "Ctrl+Q did not end the program")
        output = self.process.stdout.read().decode(errors="replace")
        expect(code == 0, f"the program ended with code {code}: {output}")

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def run_table(rows, check):
    """Runs check(row) for every row, reports each, and fails at the end
    when any row failed (a later row still runs after a failed one)."""
    failed = []
    for row in rows:
        try:
            check(row)
            print(f"PASS {row.name}")
        except Failure as failure:
            print(f"FAIL {row.name}: {failure}")
            failed.append(row.name)
    expect(not failed, f"failed rows: {', '.join(failed)}")


def main(scenario):
    try:
        scenario(*sys.argv[1:])
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
