#!/usr/bin/python3
"""With no display to show its window on, the program says so in one line,
naming what it needs and the variables it looked at, and ends with exit
code 1: no abort, no core dump, no window system's stack of messages."""

import os
import subprocess
import sys
import tempfile

CASES = [
    ("nothing set", {}, ["DISPLAY is not set", "WAYLAND_DISPLAY is not set"]),
    ("displays that do not answer", {"DISPLAY": ":97", "WAYLAND_DISPLAY": "no-compositor-here"},
     ['DISPLAY=":97" does not answer', 'WAYLAND_DISPLAY="no-compositor-here" does not answer']),
]


def main():
    program = os.path.abspath(sys.argv[1])
    failures = []
    with tempfile.TemporaryDirectory(prefix="plenora-no-display-") as runtime:
        os.chmod(runtime, 0o700)
        for name, variables, mentions in CASES:
            env = {"PATH": "/usr/bin:/bin", "HOME": runtime, "XDG_RUNTIME_DIR": runtime, **variables}
            run = subprocess.run([program], env=env, cwd=runtime, capture_output=True, text=True, timeout=60)
            lines = run.stderr.splitlines()
            if run.returncode != 1:
                failures.append(f"{name}: exit code {run.returncode}, expected 1")
            if len(lines) != 1 or run.stdout:
                failures.append(f"{name}: expected one line on stderr, got {run.stderr!r} and {run.stdout!r}")
                continue
            line = lines[0]
            for needed in ["X11 or Wayland display", "QT_QPA_PLATFORM", *mentions]:
                if needed not in line:
                    failures.append(f"{name}: {needed!r} is missing from {line!r}")
            if os.listdir(runtime):
                failures.append(f"{name}: left {os.listdir(runtime)} behind")
    for failure in failures:
        print(f"FAILED: {failure}")
    if failures:
        sys.exit(1)
    print("passed test_no_display.py")


main()
