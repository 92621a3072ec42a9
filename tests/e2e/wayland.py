"""The harness on a headless Wayland compositor instead of an X server.

WaylandDesktop runs Debian's weston with its headless backend on a socket in
the desktop's private runtime folder, with no X display at all, plus the same
session and accessibility buses. The program is started without naming a Qt
platform, so it must find the compositor by itself. There is no xdotool on
Wayland: a scenario acts only through the accessibility bus.
"""

import os
import socket
import subprocess

import harness

SOCKET = "plenora-wayland"


class WaylandDesktop(harness.Desktop):
    def _start_display(self):
        self.env.pop("DISPLAY", None)
        self._spawn(["weston", "--backend=headless-backend.so", f"--socket={SOCKET}", "--no-config",
                     "--idle-time=0", f"--width={harness.SCREEN[0]}", f"--height={harness.SCREEN[1]}"],
                    log="weston", stdout=subprocess.DEVNULL)
        path = os.path.join(self.env["XDG_RUNTIME_DIR"], SOCKET)

        def answers():
            with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as probe:
                probe.connect(path)
            return True

        harness.wait_until(answers, "the Wayland compositor")
        self.env["WAYLAND_DISPLAY"] = SOCKET

    def _start_window_manager(self):
        # The compositor's own shell manages the windows.
        pass

    def launch(self, program, settings=None):
        return WaylandProgram(self, program, settings)

    def xdotool(self, *args):
        raise harness.Failure("there is no X input on a Wayland desktop")


class WaylandProgram(harness.Program):
    @staticmethod
    def _environment(desktop):
        env = dict(desktop.env)
        env.pop("QT_QPA_PLATFORM", None)
        env.update({"QT_ACCESSIBILITY": "1", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
        return env

    def _find_window(self):
        # No X window to look for: the program running is all there is to
        # wait for; its window shows on the accessibility bus.
        self._expect_running()
        return True

    def position(self):
        return 0, 0

    def extents(self, obj):
        # A Wayland program knows no global places: the places Qt gives as
        # the desktop's are already the window's own.
        pyatspi = self.desktop.atspi()
        box = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return box.x, box.y, box.width, box.height


def main(scenario):
    harness.main(scenario, desktop_class=WaylandDesktop)
