#!/usr/bin/python3
"""The Windows packages on a real X display under Wine, as a user meets them.

The zip: its Plenora.exe starts, 100 typed into the Moon gives Mars 228.9,
OK on the adjust panel writes Plenora.ini beside the program, Ctrl+Q ends it
with code 0. The installer: installs silently into Program Files with a
Start-menu entry, the installed program saves into the user's application-data
folder and not beside itself, and the silent uninstaller leaves nothing in
Program Files.

Usage: packages.py ZIP SETUP WINEPREFIX
"""

import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time
import zipfile

DEADLINE = 90.0  # Wine starts slowly on a busy machine


class Failure(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise Failure(message)


def wait_until(probe, what, timeout=DEADLINE):
    end = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.5)


class Display:
    """Xvfb with a window manager, as the desktop a Windows program meets."""

    def __init__(self, env):
        self.env = dict(env)
        self.processes = []

    def __enter__(self):
        read, write = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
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

    def window_names(self):
        ids = (self.xdotool("search", "--onlyvisible", "--name", ".") or "").split()
        return [self.xdotool("getwindowname", window) for window in ids]

    def clipboard(self):
        result = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=self.env, capture_output=True,
                                check=False, timeout=10)
        return result.stdout.decode(errors="replace") if result.returncode == 0 else None


class Program:
    def __init__(self, display, exe):
        self.display = display
        self.process = subprocess.Popen(["wine", exe], env=display.env, stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT)
        try:
            found = wait_until(lambda: display.xdotool("search", "--onlyvisible", "--name", "^Plenora$"),
                               f"the window of {exe}")
        except Failure as failure:
            raise Failure(f"{failure}; the windows shown: {display.window_names()}") from None
        self.window = found.split()[0]
        display.xdotool("windowactivate", "--sync", self.window)

    def click(self, x, y):
        self.display.xdotool("mousemove", "--window", self.window, x, y, "click", 1)

    def key(self, *keys):
        # Real key presses to the active window: Wine may drop keys sent to a
        # window as synthetic events.
        self.display.xdotool("windowactivate", "--sync", self.window)
        self.display.xdotool("key", "--clearmodifiers", *keys)

    def type(self, text):
        self.display.xdotool("type", "--delay", 60, text)

    def geometry(self, window=None):
        out = self.display.xdotool("getwindowgeometry", "--shell", window or self.window) or ""
        values = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
        return tuple(int(values.get(k, -1)) for k in ("X", "Y", "WIDTH", "HEIGHT"))

    def drag(self, start, by, while_held, steps=8):
        x0, y0, _, _ = self.geometry()
        sx, sy = x0 + start[0], y0 + start[1]
        self.display.xdotool("mousemove", sx, sy)
        self.display.xdotool("mousedown", 1)
        try:
            for i in range(1, steps + 1):
                self.display.xdotool("mousemove", sx + by[0] * i // steps, sy + by[1] * i // steps)
            while_held()
        finally:
            self.display.xdotool("mouseup", 1)

    def field_text(self, x, y):
        """The text of the field at x, y, read through the clipboard."""
        self.click(x, y)
        self.key("ctrl+a")
        self.key("ctrl+c")
        return self.display.clipboard()

    def quit(self):
        self.key("ctrl+q")
        try:
            code = self.process.wait(DEADLINE)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise Failure("Ctrl+Q did not end the program")
        output = self.process.stdout.read().decode(errors="replace")
        expect(code == 0, f"the program ended with code {code}: {output}")

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


GRAB = (300, 40)  # on the picture, clear of every control
MOON = (177, 92)
MARS = (327, 147)
ADJUST = (414, 400)
OK = (255, 341)


def type_moon_and_read_mars(program):
    # A window Wine has just mapped may not take the first clicks yet.
    wait_until(lambda: program.field_text(*MOON) == "0.0", "the Moon field to answer with 0.0")
    program.click(*MOON)
    program.key("ctrl+a")
    program.type("100")
    wait_until(lambda: program.field_text(*MARS) == "228.9", "Mars to read 228.9 after 100 on the Moon")


def drag_shows_outline_and_moves(program):
    """While the picture is dragged a dotted outline of the window's size
    follows the pointer over the screen; the window moves at the release."""
    before = program.geometry()
    by = (120, 80)
    wanted = (before[0] + by[0], before[1] + by[1], before[2], before[3])

    def outline():
        # Wine names every window of a program after its executable.
        shown = program.display.xdotool("search", "--onlyvisible", "--classname", "plenora") or ""
        return [w for w in shown.split() if w != program.window and program.geometry(w) == wanted]

    def held():
        wait_until(outline, f"the drag outline at {wanted}")
        expect(program.geometry() == before, "the window stays while the button is held")

    program.drag(GRAB, by, held)
    wait_until(lambda: program.geometry()[:2] == wanted[:2], f"the window moved to {wanted[:2]}")


def save_with_ok(program, saved):
    """Opens the adjust panel and presses OK until saved() finds the file (a
    click before the panel shows lands on a weight field, harmlessly)."""
    program.click(*ADJUST)

    def press():
        found = saved()
        if not found:
            program.click(*OK)
        return found

    return wait_until(press, "OK to write Plenora.ini")


def check_zip(display, zip_path, work):
    folder = os.path.join(work, "portable")
    with zipfile.ZipFile(zip_path) as archive:
        archive.extractall(folder)
    exes = glob.glob(os.path.join(folder, "*", "Plenora.exe"))
    expect(len(exes) == 1, f"one Plenora.exe in the zip's folder, found {exes}")
    exe = exes[0]
    ini = os.path.join(os.path.dirname(exe), "Plenora.ini")
    program = Program(display, exe)
    try:
        type_moon_and_read_mars(program)
        drag_shows_outline_and_moves(program)
        expect(not os.path.exists(ini), "no settings file before OK")
        save_with_ok(program, lambda: os.path.exists(ini))
        with open(ini, "rb") as stream:
            content = stream.read()
        expect(content.startswith(b"[RelativeWeights]\r\nsun=27.072\r\n"), f"the saved file: {content!r}")
        program.quit()
    finally:
        program.kill()
    print("zip: Mars 228.9, the drag outline shown and the window moved, Plenora.ini beside the program, Ctrl+Q ended it with 0")


def check_installer(display, setup, prefix):
    drive = os.path.join(prefix, "drive_c")
    install_dir = os.path.join(drive, "Program Files", "Plenora")
    user_files = glob.glob(os.path.join(drive, "users", "*", "AppData", "Local", "Plenora"))
    for folder in user_files:
        shutil.rmtree(folder)
    result = subprocess.run(["wine", setup, "/S"], env=display.env, capture_output=True, timeout=300, check=False)
    expect(result.returncode == 0, f"the silent install ended with {result.returncode}")
    exe = os.path.join(install_dir, "bin", "Plenora.exe")
    expect(os.path.exists(exe), f"the program installed at {exe}")
    links = glob.glob(os.path.join(drive, "ProgramData", "Microsoft", "Windows", "Start Menu", "Programs",
                                   "**", "Plenora.lnk"), recursive=True)
    expect(links, "a Start-menu entry")

    program = Program(display, exe)
    try:
        type_moon_and_read_mars(program)
        saved = save_with_ok(program, lambda: glob.glob(os.path.join(drive, "users", "*", "AppData", "Local",
                                                                     "Plenora", "Plenora.ini")))
        program.quit()
    finally:
        program.kill()
    leftovers = glob.glob(os.path.join(install_dir, "**", "Plenora.ini"), recursive=True)
    expect(not leftovers, f"no settings file in Program Files: {leftovers}")

    # The uninstaller copies itself away and returns at once: wait for its work.
    uninstaller = os.path.join(install_dir, "Uninstall.exe")
    expect(os.path.exists(uninstaller), "an uninstaller")
    subprocess.run(["wine", uninstaller, "/S"], env=display.env, capture_output=True, timeout=300, check=False)
    wait_until(lambda: not os.path.exists(install_dir), "the uninstaller to empty Program Files\\Plenora")
    links = glob.glob(os.path.join(drive, "ProgramData", "Microsoft", "Windows", "Start Menu", "Programs",
                                   "**", "Plenora.lnk"), recursive=True)
    expect(not links, f"the Start-menu entry removed: {links}")
    print(f"installer: installed, saved to {saved[0][len(drive):]}, uninstalled without a trace")


def main():
    zip_path, setup, prefix = sys.argv[1:4]
    for package in (zip_path, setup):
        expect(os.path.exists(package), f"{package} is missing: `make windows` writes it")
    env = dict(os.environ, WINEPREFIX=prefix, WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=")
    # The packages bring their own DLLs: nothing from the build's path.
    env.pop("WINEPATH", None)
    with tempfile.TemporaryDirectory() as work, Display(env) as display:
        check_zip(display, zip_path, work)
        check_installer(display, setup, prefix)
        subprocess.run(["wineserver", "-w"], env=display.env, timeout=120, check=False)


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
