"""The harness on mutter, GNOME's compositor, headless, with Xwayland.

MutterDesktop runs Debian's mutter as a headless Wayland compositor with one
virtual monitor and Xwayland, and starts the program as GNOME starts
programs: with WAYLAND_DISPLAY and, for Xwayland, DISPLAY. Without
gnome-shell, mutter tells no one where a window is, and its remote desktop
pointer (without a screen-cast stream) moves only relative to a place
nobody can read back; so a scenario acts through the accessibility bus, as
on weston, and asks Xwayland (xdotool) which windows the program has there.

As root main() runs the scenario as the user nobody, as a desktop session
runs: mutter's Xwayland and its buses belong to the session's user.
"""

import os
import re
import subprocess

import harness
from wayland import WaylandProgram

MONITOR = (1024, 768)


class MutterDesktop(harness.Desktop):
    def _start_display(self):
        self.env.pop("DISPLAY", None)
        # mutter asks for the session bus as it starts: the bus first.
        super()._start_bus()
        log = os.path.join(self.root, "mutter.log")
        self._spawn(["mutter", "--headless", "--wayland", f"--virtual-monitor={MONITOR[0]}x{MONITOR[1]}"],
                    log="mutter", stdout=subprocess.DEVNULL)
        runtime = self.env["XDG_RUNTIME_DIR"]

        def ready():
            with open(log) as source:
                text = source.read()
            display = re.search(r"Using public X11 display (:\d+)", text)
            wayland = re.search(r"Using Wayland display name '([^']+)'", text)
            if display and wayland and os.path.exists(os.path.join(runtime, wayland.group(1))):
                return display.group(1), wayland.group(1)
            return None

        self.display, self.env["WAYLAND_DISPLAY"] = harness.wait_until(ready, "mutter")
        self.env["DISPLAY"] = self.display
        auth = [name for name in os.listdir(runtime) if name.startswith(".mutter-Xwaylandauth")]
        if auth:
            self.env["XAUTHORITY"] = os.path.join(runtime, auth[0])

    def _start_bus(self):
        # Started with the display.
        pass

    def _start_window_manager(self):
        # mutter is the window manager.
        pass

    def launch(self, program, settings=None):
        return MutterProgram(self, program, settings)

    def xdotool(self, *args):
        """Asks Xwayland: xdotool's exit code and output."""
        result = subprocess.run(["xdotool", *map(str, args)], env=self.env, capture_output=True, text=True,
                                timeout=harness.DEADLINE)
        return result.returncode, result.stdout


class MutterProgram(WaylandProgram):
    def __init__(self, desktop, program, settings):
        super().__init__(desktop, program, settings)
        # Mapped, placed and given the focus by mutter.
        harness.wait_until(lambda: "active" in self.states(self.main_window), "the window active")


def main(scenario):
    if os.geteuid() == 0:
        harness.rerun_unprivileged({})
    harness.main(scenario, desktop_class=MutterDesktop)
