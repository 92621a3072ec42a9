#!/usr/bin/python3
"""Where the program cannot start, it says why in one line, naming what it
looked at, and ends with exit code 1 within a few seconds: no abort, no
core dump, no window system's stack of messages, and no hang on a display
or compositor that takes the connection and never answers."""

import os
import socket
import subprocess
import sys
import tempfile

NOT_SET = ["DISPLAY is not set", "WAYLAND_DISPLAY is not set"]


def free_display(first=4700):
    """A display number that nothing serves, neither socket nor file."""
    for number in range(first, first + 100):
        path = f"/tmp/.X11-unix/X{number}"
        if os.path.exists(path):
            continue
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as probe:
            try:
                probe.connect(b"\0" + path.encode())
            except OSError:
                return number
    raise RuntimeError("no free display number")


def silent_socket(address):
    """A socket that takes connections and never says a word."""
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    listener.bind(address)
    listener.listen(16)
    return listener


def cases(runtime):
    refused = free_display()
    silent = free_display(refused + 1)
    x_silent = silent_socket(f"\0/tmp/.X11-unix/X{silent}".encode())
    wayland_silent = silent_socket(os.path.join(runtime, "silent-compositor"))
    quiet_x = f'DISPLAY=":{silent}"'
    # (name, variables, what the line must say)
    table = [
        ("nothing set", {}, ["X11 or Wayland display", *NOT_SET, "QT_QPA_PLATFORM is not set"]),
        ("displays that refuse", {"DISPLAY": f":{refused}", "WAYLAND_DISPLAY": "no-compositor-here"},
         ["X11 or Wayland display", f'DISPLAY=":{refused}" does not answer',
          'WAYLAND_DISPLAY="no-compositor-here" does not answer']),
        ("an X display that takes the connection and never answers", {"DISPLAY": f":{silent}"},
         ["X11 or Wayland display", f"{quiet_x} does not answer"]),
        ("a compositor that takes the connection and never answers", {"WAYLAND_DISPLAY": "silent-compositor"},
         ["X11 or Wayland display", 'WAYLAND_DISPLAY="silent-compositor" does not answer']),
        ("a silent compositor, then a silent X display",
         {"WAYLAND_DISPLAY": "silent-compositor", "DISPLAY": f":{silent}"},
         ["X11 or Wayland display", f"{quiet_x} does not answer",
          'WAYLAND_DISPLAY="silent-compositor" does not answer']),
        ("QT_QPA_PLATFORM empty: no choice, and no display", {"QT_QPA_PLATFORM": ""},
         ["X11 or Wayland display", *NOT_SET, "QT_QPA_PLATFORM is empty"]),
        ("QT_QPA_PLATFORM naming no platform", {"QT_QPA_PLATFORM": "nonsense"},
         ['QT_QPA_PLATFORM="nonsense"', "nonsense", "Available platform plugins"]),
        ("QT_QPA_PLATFORM=xcb without DISPLAY", {"QT_QPA_PLATFORM": "xcb"}, ['QT_QPA_PLATFORM="xcb"', *NOT_SET]),
        ("QT_QPA_PLATFORM=wayland without a compositor", {"QT_QPA_PLATFORM": "wayland"},
         ['QT_QPA_PLATFORM="wayland"', *NOT_SET]),
        ("QT_QPA_PLATFORM=xcb on an X display that never answers", {"QT_QPA_PLATFORM": "xcb", "DISPLAY": f":{silent}"},
         ['QT_QPA_PLATFORM="xcb"', quiet_x, "does not answer"]),
        ("QT_QPA_PLATFORM=wayland on a compositor that never answers",
         {"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": "silent-compositor"},
         ['QT_QPA_PLATFORM="wayland"', 'WAYLAND_DISPLAY="silent-compositor"', "does not answer"]),
    ]
    return table, [x_silent, wayland_silent]


def main():
    program = os.path.abspath(sys.argv[1])
    failures = []
    with tempfile.TemporaryDirectory(prefix="plenora-start-up-") as runtime:
        os.chmod(runtime, 0o700)
        home = os.path.join(runtime, "home")
        os.mkdir(home)
        table, listeners = cases(runtime)
        try:
            for name, variables, mentions in table:
                env = {"PATH": "/usr/bin:/bin", "HOME": home, "XDG_RUNTIME_DIR": runtime, **variables}
                try:
                    run = subprocess.run([program], env=env, cwd=home, capture_output=True, text=True, timeout=60)
                except subprocess.TimeoutExpired:
                    failures.append(f"{name}: still running after 60 s")
                    continue
                lines = run.stderr.splitlines()
                if run.returncode != 1:
                    failures.append(f"{name}: exit code {run.returncode}, expected 1")
                if len(lines) != 1 or run.stdout:
                    failures.append(f"{name}: expected one line on stderr, got {run.stderr!r} and {run.stdout!r}")
                    continue
                for needed in mentions:
                    if needed not in lines[0]:
                        failures.append(f"{name}: {needed!r} is missing from {lines[0]!r}")
                if os.listdir(home):
                    failures.append(f"{name}: left {os.listdir(home)} behind")
                print(f"{name}: {lines[0]}")
        finally:
            for listener in listeners:
                listener.close()
    for failure in failures:
        print(f"FAILED: {failure}")
    if failures:
        sys.exit(1)
    print("passed test_start_up.py")


main()
