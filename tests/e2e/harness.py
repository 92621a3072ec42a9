"""Real-window test harness: the program on its own X display, driven by
xdotool and read through the accessibility bus, as a user with a screen
reader meets it.

A scenario script calls main(scenario). main() starts a private desktop:
Xvfb on a free display, a D-Bus session bus, the AT-SPI bus and openbox.
The scenario starts the program from a fresh folder with desktop.launch(),
acts only through real X input (clicks at window places, typed keys) and
reads the program's fields by their accessible names. Every wait polls a
condition up to a deadline, so a loaded machine only makes a test slower.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback
import xml.etree.ElementTree as ET

# Generous: the tests share two cores with builds and other tests.
DEADLINE = 30.0
POLL = 0.05
SCREEN = (1280, 1024)

SETTINGS_FILE = "Plenora.ini"
TRANSLATIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations")
BODIES = ["Sun", "Mercury", "Venus", "Earth", "Moon", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"]


class Failure(Exception):
    """A scenario's expectation that did not hold."""


def expect(condition, message):
    if not condition:
        raise Failure(message)


def expect_equal(actual, expected, what):
    if actual != expected:
        raise Failure(f"{what}: expected {expected!r}, got {actual!r}")


def wait_until(probe, what, timeout=DEADLINE):
    """Polls probe() until it returns a true value, which is returned."""
    end = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            result = probe()
            if result:
                return result
        except Failure:
            raise
        except Exception as error:  # the object may be going away or not be there yet
            last_error = error
        if time.monotonic() > end:
            detail = f" (last error: {last_error!r})" if last_error else ""
            raise Failure(f"timed out after {timeout:.0f} s waiting for {what}{detail}")
        time.sleep(POLL)


def _stop(process, timeout=10.0):
    """Ends a process this harness started, and its process group."""
    if process is None or process.poll() is not None:
        return
    try:
        os.killpg(process.pid, signal.SIGTERM)
    except ProcessLookupError:
        return
    try:
        process.wait(timeout)
    except subprocess.TimeoutExpired:
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        process.wait(timeout)


class Desktop:
    """Xvfb, a session bus, the accessibility bus and a window manager."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="plenora-e2e-")
        self.processes = []
        self.env = None
        self.display = None
        self.programs = []
        self._atspi = None

    # -- start and stop -------------------------------------------------

    def start(self):
        runtime = os.path.join(self.root, "runtime")
        os.mkdir(runtime, 0o700)
        env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.root,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(self.root, "config"),
            "XDG_CACHE_HOME": os.path.join(self.root, "cache"),
            "XDG_DATA_HOME": os.path.join(self.root, "data"),
            "LC_ALL": "C.UTF-8",
        }
        self.env = env
        self._start_display()
        self._start_bus()
        self._start_accessibility_bus()
        self._start_window_manager()
        # libatspi reads these when it is first used, which is after this.
        os.environ.update(self.env)
        return self

    def _spawn(self, args, log, **kwargs):
        # Each in its own process group, which stop() ends as a whole: the
        # accessibility bus launcher starts a bus and a registry of its own.
        with open(os.path.join(self.root, f"{log}.log"), "wb") as errors:
            process = subprocess.Popen(args, env=self.env, start_new_session=True, stderr=errors, **kwargs)
        self.processes.append(process)
        return process

    def _read_line(self, stream, what):
        # A line with a deadline: the pipe is read without blocking past it.
        os.set_blocking(stream.fileno(), False)
        data = b""
        end = time.monotonic() + DEADLINE
        while b"\n" not in data:
            chunk = stream.read()
            if chunk:
                data += chunk
            elif chunk == b"":
                raise Failure(f"{what} ended before it was ready")
            elif time.monotonic() > end:
                raise Failure(f"{what} did not start in time")
            else:
                time.sleep(POLL)
        return data.split(b"\n", 1)[0].decode().strip()

    def _start_display(self):
        self._start_x()

    def _start_x(self):
        # -displayfd: the server picks a free display and writes its number.
        read_end, write_end = os.pipe()
        self._spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24",
                     "-nolisten", "tcp", "-noreset"],
                    log="xvfb", pass_fds=(write_end,), stdout=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end, "rb") as stream:
            number = self._read_line(stream, "Xvfb")
        self.display = f":{number}"
        self.env["DISPLAY"] = self.display

    def _start_bus(self):
        bus = self._spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                          log="dbus", stdout=subprocess.PIPE)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self._read_line(bus.stdout, "the session bus")

    def _start_accessibility_bus(self):
        self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately", "--a11y=1"],
                    log="at-spi", stdout=subprocess.DEVNULL)
        # Ready when the launcher owns its name and hands out the bus's
        # address; asking before it owns the name would start a second one.
        def ask(*call):
            out = subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--reply-timeout=2000", *call],
                                 env=self.env, capture_output=True, text=True, timeout=10)
            return out.stdout.strip()

        def address():
            return (ask("--dest=org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                        "string:org.a11y.Bus") == "boolean true"
                    and ask("--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress").startswith("unix:"))

        wait_until(address, "the accessibility bus")

    def _start_window_manager(self):
        ready = os.path.join(self.root, "wm-ready")
        self._spawn(["openbox", "--sm-disable", "--startup", f"touch {ready}"],
                    log="openbox", stdout=subprocess.DEVNULL)
        wait_until(lambda: os.path.exists(ready), "the window manager")

    def stop(self):
        for process in reversed(self.processes):
            _stop(process)
        shutil.rmtree(self.root, ignore_errors=True)

    def __enter__(self):
        try:
            return self.start()
        except BaseException:
            self.stop()
            raise

    def __exit__(self, *exc):
        self.stop()
        return False

    # -- the program ----------------------------------------------------

    def launch(self, program, settings=None):
        """Starts a copy of the program in a fresh folder; settings, if
        given, are the bytes of the settings file laid beside it first."""
        return Program(self, program, settings)

    def print_program_output(self):
        for app in self.programs:
            output = app.log().strip()
            if output:
                print(f"output of the program in {app.folder}:\n{output}")

    def atspi(self):
        if self._atspi is None:
            import pyatspi  # noqa: only now, with this desktop's buses in the environment
            self._atspi = pyatspi
        return self._atspi

    # -- real input -----------------------------------------------------

    def xdotool(self, *args):
        result = subprocess.run(["xdotool", *map(str, args)], env=self.env, capture_output=True, text=True,
                                timeout=DEADLINE)
        if result.returncode != 0:
            raise Failure(f"xdotool {' '.join(map(str, args))} failed: {result.stderr.strip()}")
        return result.stdout


class Program:
    """One run of the program, from its own temporary folder."""

    def __init__(self, desktop, program, settings):
        self.desktop = desktop
        self.folder = tempfile.mkdtemp(prefix="app-", dir=desktop.root)
        self.path = os.path.join(self.folder, "Plenora")
        shutil.copy2(program, self.path)
        self.settings_path = os.path.join(self.folder, SETTINGS_FILE)
        if settings is not None:
            with open(self.settings_path, "wb") as out:
                out.write(settings)
        env = self._environment(desktop)
        self.log_path = os.path.join(self.folder, "program.log")
        with open(self.log_path, "wb") as log:
            self.process = subprocess.Popen([self.path], cwd=self.folder, env=env, stdout=log,
                                            stderr=subprocess.STDOUT, start_new_session=True)
        desktop.processes.append(self.process)
        desktop.programs.append(self)
        self.window = wait_until(self._find_window, "the program's window")
        self.app = wait_until(self._find_application, "the program on the accessibility bus")
        self.main_window = wait_until(lambda: self._child_with_role(self.app, "frame", "filler", "window"),
                                      "the main window on the accessibility bus")

    @staticmethod
    def _environment(desktop):
        env = dict(desktop.env)
        env.update({
            "QT_QPA_PLATFORM": "xcb",
            "QT_ACCESSIBILITY": "1",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        })
        return env

    # -- the window -----------------------------------------------------

    def _find_window(self):
        self._expect_running()
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                               env=self.desktop.env, capture_output=True, text=True, timeout=DEADLINE)
        for wid in found.stdout.split():
            x, y, width, height = self._geometry(wid)
            if (width, height) == (507, 438):
                return wid
        return None

    def _geometry(self, wid):
        out = self.desktop.xdotool("getwindowgeometry", "--shell", wid)
        values = dict(line.split("=", 1) for line in out.split() if "=" in line)
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def position(self):
        """The window's top left corner on the screen."""
        x, y, _, _ = self._geometry(self.window)
        return x, y

    def click(self, x, y, button=1):
        """A click at a place given in the window's coordinates."""
        self.desktop.xdotool("mousemove", "--window", self.window, x, y, "click", button)

    def key(self, *keys):
        self.desktop.xdotool("key", "--clearmodifiers", *keys)

    def type(self, text):
        self.desktop.xdotool("type", "--delay", 40, text)

    def drag(self, start, by, steps=8, while_held=None):
        """Presses the left button at `start` (window coordinates), moves by
        `by` in several steps and releases; while_held() runs before the
        release."""
        x0, y0 = self.position()
        sx, sy = x0 + start[0], y0 + start[1]
        self.desktop.xdotool("mousemove", sx, sy)
        self.desktop.xdotool("mousedown", 1)
        for i in range(1, steps + 1):
            self.desktop.xdotool("mousemove", sx + by[0] * i // steps, sy + by[1] * i // steps)
        try:
            if while_held:
                while_held()
        finally:
            self.desktop.xdotool("mouseup", 1)

    # -- the process ----------------------------------------------------

    def _expect_running(self):
        if self.process.poll() is not None:
            raise Failure(f"the program ended early with exit code {self.process.returncode}: {self.log()}")

    def running(self):
        return self.process.poll() is None

    def wait_exit(self, timeout=DEADLINE):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program did not end within {timeout:.0f} s")

    def log(self):
        try:
            with open(self.log_path, "rb") as log:
                return log.read().decode(errors="replace")
        except OSError:
            return ""

    def settings(self):
        """The settings file's bytes, or None when there is none."""
        try:
            with open(self.settings_path, "rb") as source:
                return source.read()
        except FileNotFoundError:
            return None

    def close(self):
        _stop(self.process)

    # -- what the program shows, through the accessibility bus ----------

    def _find_application(self):
        self._expect_running()
        pyatspi = self.desktop.atspi()
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "Plenora" and app.get_process_id() == self.process.pid:
                # Nothing cached: every question reaches the program.
                from gi.repository import Atspi
                app.set_cache_mask(Atspi.Cache.NONE)
                return app
        return None

    @staticmethod
    def _child_with_role(parent, *roles):
        for i in range(parent.childCount):
            child = parent.getChildAtIndex(i)
            if child is not None and child.getRoleName() in roles:
                return child
        return None

    def walk(self, root=None):
        """Every accessible object under root (the whole program by default)."""
        stack = [root or self.app]
        while stack:
            node = stack.pop()
            yield node
            for i in reversed(range(node.childCount)):
                child = node.getChildAtIndex(i)
                if child is not None:
                    stack.append(child)

    def find(self, name, roles=None, root=None):
        """The one object with this accessible name (and one of the roles)."""
        def probe():
            found = [o for o in self.walk(root) if o.name == name and (roles is None or o.getRoleName() in roles)]
            if len(found) > 1:
                raise Failure(f"{len(found)} objects are named {name!r}")
            return found[0] if found else None
        return wait_until(probe, f"an accessible object named {name!r}")

    def field(self, name):
        return self.find(name, roles=("text", "spin button", "entry"))

    def button(self, name):
        return self.find(name, roles=("push button",))

    @staticmethod
    def text_of(obj):
        """What a screen reader reads as the object's text."""
        text = obj.queryText()
        return text.getText(0, -1)

    def text(self, name):
        return self.text_of(self.field(name))

    def states(self, obj):
        pyatspi = self.desktop.atspi()
        return {pyatspi.stateToString(s) for s in obj.getState().getStates()}

    def showing(self, obj):
        return "showing" in self.states(obj)

    def shown(self, name):
        """Whether an object with this accessible name shows now; the panels'
        controls exist only once the panel has first been shown."""
        return any(o.name == name and self.showing(o) for o in self.walk())

    def focused(self):
        """The name of the control that holds the keyboard focus, or None.
        Containers of the focused control report focus too; only a control
        that can take the focus counts. Two at once read as both names."""
        def scan():
            names = []
            for obj in self.walk():
                states = self.states(obj)
                if "focused" in states and "focusable" in states:
                    names.append(obj.name)
            return " | ".join(names) if names else None
        # The focus may move during a walk; two walks that agree are a true reading.
        return wait_until(lambda: (lambda a, b: (a,) if a == b else None)(scan(), scan()),
                          "a steady reading of the focus")[0]

    def wait_focus(self, name, timeout=DEADLINE):
        return wait_until(lambda: self.focused() == name, f"the focus on {name!r}", timeout)

    def wait_text(self, name, expected, timeout=DEADLINE):
        obj = self.field(name)
        try:
            wait_until(lambda: self.text_of(obj) == expected, f"{name!r} to read {expected!r}", timeout)
        except Failure as failure:
            raise Failure(f"{failure}; it reads {self.text_of(obj)!r}")

    def windows(self):
        """The program's top-level windows on the accessibility bus."""
        return [self.app.getChildAtIndex(i) for i in range(self.app.childCount)]

    def extents(self, obj):
        """The object's place and size in the window's coordinates."""
        pyatspi = self.desktop.atspi()
        box = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        x0, y0 = self.position()
        return box.x - x0, box.y - y0, box.width, box.height

    def click_on(self, obj, at=(0.5, 0.5)):
        """A click on an accessible object where a user would aim: its middle,
        or the given fractions of its width and height."""
        x, y, width, height = self.extents(obj)
        self.click(x + int(width * at[0]), y + int(height * at[1]))


def translations(language):
    """{(context, English): translation} of one shipped language; the
    contexts without the program's namespace."""
    root = ET.parse(os.path.join(TRANSLATIONS, f"plenora_{language}.ts")).getroot()
    return {(context.findtext("name").removeprefix("plenora::"), message.findtext("source")):
            message.findtext("translation")
            for context in root.iter("context") for message in context.iter("message")}


def rerun_unprivileged(variables):
    """Runs this scenario again as the user nobody, on copies of the scripts,
    the program and the pictures that this user may read, with `variables`
    added to the environment, and exits with its exit code. For desktops
    that refuse to run as root."""
    import pwd

    nobody = pwd.getpwnam("nobody")
    # The desktop's Xwayland puts its socket there; only root may make the
    # folder as X servers expect it (root's, sticky, open to all).
    if not os.path.isdir("/tmp/.X11-unix"):
        os.mkdir("/tmp/.X11-unix")
        os.chmod("/tmp/.X11-unix", 0o1777)
    base = tempfile.mkdtemp(prefix="plenora-unprivileged-")
    try:
        os.chmod(base, 0o755)
        here = os.path.dirname(os.path.abspath(__file__))
        scripts = os.path.join(base, "e2e")
        shutil.copytree(here, scripts, ignore=shutil.ignore_patterns("__pycache__"))
        program = os.path.join(base, "Plenora")
        shutil.copy2(sys.argv[1], program)
        env = dict(os.environ, **variables)
        if env.get("PLENORA_ASSET_DIR"):
            assets = os.path.join(base, "assets")
            shutil.copytree(env["PLENORA_ASSET_DIR"], assets)
            env["PLENORA_ASSET_DIR"] = assets
        for folder, _, files in os.walk(base):
            os.chown(folder, nobody.pw_uid, nobody.pw_gid)
            for name in files:
                os.chown(os.path.join(folder, name), nobody.pw_uid, nobody.pw_gid)
        script = os.path.join(scripts, os.path.basename(sys.argv[0]))
        run = subprocess.run(["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups",
                              sys.executable, "-B", script, program], env=env, cwd=base)
        sys.exit(run.returncode)
    finally:
        shutil.rmtree(base, ignore_errors=True)


def main(scenario, desktop_class=Desktop):
    """Runs scenario(desktop, program_path) on a private desktop; the exit
    code says whether it held."""
    if len(sys.argv) != 2:
        print(f"usage: {sys.argv[0]} PATH-TO-PLENORA", file=sys.stderr)
        sys.exit(2)
    program = os.path.abspath(sys.argv[1])
    name = os.path.basename(sys.argv[0])
    try:
        with desktop_class() as desktop:
            try:
                scenario(desktop, program)
            except BaseException:
                desktop.print_program_output()
                raise
    except Failure as failure:
        print(f"FAILED {name}: {failure}")
        sys.exit(1)
    except Exception:
        traceback.print_exc()
        print(f"FAILED {name}: an error in the test")
        sys.exit(1)
    print(f"passed {name}")
