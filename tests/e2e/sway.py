"""The harness on sway, a Wayland desktop that also offers Xwayland.

SwayDesktop runs Debian's sway on its headless backend (no screen, no input
devices, drawn in memory) with Xwayland enabled, and starts the program with
the environment sway gives what it launches: WAYLAND_DISPLAY and DISPLAY
both set. Input is the compositor's own: a virtual pointer (virtual_pointer)
and a virtual keyboard (wtype), so clicks, typing and the drag reach the
program as a user's would, and a move the program asks for is sway's.
Where the window is, and under which app id, comes from sway's tree.

sway refuses to run as root, so as root main() runs the scenario as the
user nobody (harness.rerun_unprivileged).
"""

import json
import os
import subprocess

import harness
from virtual_pointer import VirtualPointer
from wayland import WaylandProgram


def _app_id():
    if os.environ.get("PLENORA_APP_ID"):
        return os.environ["PLENORA_APP_ID"]
    packaging = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging")
    entries = [name for name in os.listdir(packaging) if name.endswith(".desktop")]
    return entries[0][:-len(".desktop")]


APP_ID = _app_id()
ASSETS = os.environ.get("PLENORA_ASSET_DIR") or os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                                              "assets")


class SwayDesktop(harness.Desktop):
    def _start_display(self):
        self.env.pop("DISPLAY", None)
        self.env.update({"WLR_BACKENDS": "headless", "WLR_LIBINPUT_NO_DEVICES": "1", "WLR_RENDERER": "pixman"})
        config = os.path.join(self.root, "sway.config")
        with open(config, "w") as out:
            out.write(f"output * resolution {harness.SCREEN[0]}x{harness.SCREEN[1]} scale 1\n"
                      "xwayland enable\n")
        self._spawn(["sway", "--config", config], log="sway", stdout=subprocess.DEVNULL)
        runtime = self.env["XDG_RUNTIME_DIR"]

        def sockets():
            names = os.listdir(runtime)
            wayland = [n for n in names if n.startswith("wayland-") and not n.endswith(".lock")]
            ipc = [n for n in names if n.startswith("sway-ipc.")]
            return (wayland[0], os.path.join(runtime, ipc[0])) if wayland and ipc else None

        self.env["WAYLAND_DISPLAY"], self.env["SWAYSOCK"] = harness.wait_until(sockets, "sway")
        # The DISPLAY that sway hands to what it starts, read from such a start.
        told = os.path.join(self.root, "display")
        self.swaymsg("exec", f"printf %s \"$DISPLAY\" > {told}.part && mv {told}.part {told}")

        def display():
            with open(told) as source:
                return source.read()

        self.display = harness.wait_until(display, "the DISPLAY that sway gives its programs")
        self.env["DISPLAY"] = self.display
        self.pointer = harness.wait_until(lambda: VirtualPointer(self.env), "a virtual pointer on sway")
        # A keyboard that stays, so the program has one whenever a key comes.
        self._spawn(["wtype", "-s", "3600000"], log="keyboard")

    def _start_window_manager(self):
        # sway is the window manager.
        pass

    def stop(self):
        pointer = getattr(self, "pointer", None)
        if pointer:
            pointer.close()
        super().stop()

    def swaymsg(self, *args):
        result = subprocess.run(["swaymsg", *map(str, args)], env=self.env, capture_output=True, text=True,
                                timeout=harness.DEADLINE)
        if result.returncode != 0:
            raise harness.Failure(f"swaymsg {' '.join(map(str, args))} failed: {result.stdout}{result.stderr}")
        return result.stdout

    def tree(self):
        return json.loads(self.swaymsg("-t", "get_tree"))

    def output(self):
        outputs = json.loads(self.swaymsg("-t", "get_outputs"))
        harness.expect_equal(len(outputs), 1, "sway's outputs")
        return outputs[0]

    def set_scale(self, scale):
        name = self.output()["name"]
        self.swaymsg("output", name, "scale", scale)
        harness.wait_until(lambda: self.output()["scale"] == scale, f"the output at scale {scale}")

    def screenshot(self, rect, scale):
        """The pixels of `rect` (logical x, y, width, height) at `scale`
        device pixels per logical one: (width, height, rows of RGB bytes)."""
        x, y, width, height = rect
        shot = subprocess.run(["grim", "-t", "ppm", "-s", str(scale), "-g", f"{x},{y} {width}x{height}", "-"],
                              env=self.env, capture_output=True, timeout=harness.DEADLINE)
        if shot.returncode != 0:
            raise harness.Failure(f"grim failed: {shot.stderr.decode(errors='replace')}")
        return read_ppm(shot.stdout)

    def launch(self, program, settings=None):
        return SwayProgram(self, program, settings)

    def xdotool(self, *args):
        raise harness.Failure("sway's windows are Wayland windows: no xdotool")


class SwayProgram(WaylandProgram):
    def node(self):
        """The program's window in sway's tree, or None."""
        stack = [self.desktop.tree()]
        while stack:
            node = stack.pop()
            if node.get("pid") == self.process.pid and node.get("type") in ("con", "floating_con"):
                return node
            stack.extend(node.get("nodes", []) + node.get("floating_nodes", []))
        return None

    def _find_window(self):
        self._expect_running()
        node = self.node()
        return node if node and node["rect"]["width"] == 507 and node["rect"]["height"] == 438 else None

    def position(self):
        rect = self.node()["rect"]
        return rect["x"], rect["y"]

    def _pointer_to(self, x, y):
        # Absolute places are fractions of the layout, in logical pixels.
        layout = self.desktop.output()["rect"]
        self.desktop.pointer.move_to(x, y, (layout["width"], layout["height"]))

    def click(self, x, y, button=1):
        x0, y0 = self.position()
        self._pointer_to(x0 + x, y0 + y)
        self.desktop.pointer.press()
        self.desktop.pointer.release()

    def _wtype(self, *args):
        result = subprocess.run(["wtype", *args], env=self.desktop.env, capture_output=True, text=True,
                                timeout=harness.DEADLINE)
        if result.returncode != 0:
            raise harness.Failure(f"wtype {' '.join(args)} failed: {result.stderr.strip()}")

    def key(self, *keys):
        for key in keys:
            *modifiers, name = key.split("+")
            args = []
            for modifier in modifiers:
                args += ["-M", modifier]
            args += ["-k", name]
            for modifier in reversed(modifiers):
                args += ["-m", modifier]
            self._wtype(*args)

    def type(self, text):
        self._wtype(text)

    def drag(self, start, by, steps=8, while_held=None):
        x0, y0 = self.position()
        pointer = self.desktop.pointer
        self._pointer_to(x0 + start[0], y0 + start[1])
        pointer.press()
        # As a hand rests a moment on the button: the program has taken the
        # press and asked sway for the move before the pointer goes on.
        harness.expect(self.app.childCount > 0, "the program answers")
        done = (0, 0)
        for i in range(1, steps + 1):
            step = (by[0] * i // steps, by[1] * i // steps)
            pointer.move_by(step[0] - done[0], step[1] - done[1])
            done = step
        try:
            if while_held:
                while_held()
        finally:
            pointer.release()


def read_ppm(data):
    """A binary PPM's width, height and rows of RGB bytes."""
    fields = []
    at = 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b"#":
            at = data.index(b"\n", at)
            continue
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    harness.expect(fields[0] == b"P6" and fields[3] == b"255", f"an 8-bit PPM, not {fields}")
    width, height = int(fields[1]), int(fields[2])
    pixels = data[at + 1:]
    rows = [pixels[row * width * 3:(row + 1) * width * 3] for row in range(height)]
    return width, height, rows


def main(scenario):
    if os.geteuid() == 0:
        # sway refuses to run as root.
        harness.rerun_unprivileged({"PLENORA_APP_ID": APP_ID, "PLENORA_ASSET_DIR": ASSETS})
    harness.main(scenario, desktop_class=SwayDesktop)
