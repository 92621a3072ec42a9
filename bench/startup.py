#!/usr/bin/env python3
"""Start-up benchmark: launch to window mapped (seen by the X server) and
launch to first finished paint (reported by the bench build), median of
several runs, for Plenora and for a bare frameless Qt window; peak memory.

usage: startup.py PLENORA BARE_WINDOW [RUNS]
"""
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, display as xdisplay


def start_xvfb():
    for n in range(90, 120):
        if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"):
            break
    proc = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        try:
            return proc, f":{n}", xdisplay.Display(f":{n}")
        except Exception:
            time.sleep(0.05)
    proc.kill()
    raise SystemExit("Xvfb did not start")


def one_run(program, disp_name, disp, workdir):
    root = disp.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    disp.sync()
    while disp.pending_events():
        disp.next_event()
    env = dict(os.environ, DISPLAY=disp_name, QT_QPA_PLATFORM="xcb")
    launched = time.monotonic_ns()
    proc = subprocess.Popen([program], cwd=workdir, env=env, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True)
    mapped = None
    deadline = time.monotonic() + 30
    while mapped is None and time.monotonic() < deadline:
        if disp.pending_events():
            event = disp.next_event()
            if event.type == X.MapNotify:
                mapped = time.monotonic_ns()
        else:
            time.sleep(0.0005)
    painted = None
    line = proc.stdout.readline()
    if line.startswith("first-paint "):
        painted = int(line.split()[1])
    proc.send_signal(signal.SIGTERM)
    _, _, usage = os.wait4(proc.pid, 0)
    if mapped is None or painted is None:
        raise SystemExit(f"{program}: no window or no paint report")
    return (mapped - launched) / 1e6, (painted - launched) / 1e6, usage.ru_maxrss / 1024


def measure(program, disp_name, disp, runs):
    work = tempfile.mkdtemp(prefix="plenora-start-")
    try:
        copy = os.path.join(work, os.path.basename(program))
        shutil.copy2(program, copy)
        one_run(copy, disp_name, disp, work)  # warm the file cache
        results = [one_run(copy, disp_name, disp, work) for _ in range(runs)]
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return (statistics.median(r[0] for r in results), statistics.median(r[1] for r in results),
            max(r[2] for r in results))


def main():
    plenora, bare = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 7
    xvfb, name, disp = start_xvfb()
    try:
        p = measure(plenora, name, disp, runs)
        b = measure(bare, name, disp, runs)
    finally:
        disp.close()
        xvfb.terminate()
        xvfb.wait()
    print(f"start-up, median of {runs} runs     mapped     painted    peak memory")
    print(f"  Plenora                    {p[0]:7.1f} ms  {p[1]:7.1f} ms  {p[2]:7.1f} MiB")
    print(f"  bare frameless Qt window   {b[0]:7.1f} ms  {b[1]:7.1f} ms  {b[2]:7.1f} MiB")
    print(f"  ratio                      {p[0] / b[0]:7.2f}     {p[1] / b[1]:7.2f}     (goal: at most 1.3)")


if __name__ == "__main__":
    main()
