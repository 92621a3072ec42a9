#!/usr/bin/env python3
"""Start-up benchmark, Plenora beside the cheapest Qt window that draws text
(a frameless window with one label and one push button), on one Xvfb:

- instructions from exec to the first finished paint, counted by valgrind's
  callgrind (user space, every thread; deterministic to a few hundredths of a
  percent, so it judges small changes that wall time cannot on a shared machine);
- peak memory (VmHWM) 0.3 s after the first paint;
- wall time from launch to the window mapped (seen by the X server) and to the
  first finished paint (reported by the bench build), median of several runs.

usage: startup.py PLENORA TEXT_WINDOW [RUNS]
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

INSTRUCTION_GOAL = 1.15
MEMORY_GOAL = 1.05
SETTLE_S = 0.3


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


def peak_memory_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise SystemExit("no VmHWM in /proc/PID/status")


def one_run(program, disp_name, disp, workdir):
    root = disp.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    disp.sync()
    while disp.pending_events():
        disp.next_event()
    env = dict(os.environ, DISPLAY=disp_name, QT_QPA_PLATFORM="xcb")
    env.pop("PLENORA_BENCH_EXIT_AT_FIRST_PAINT", None)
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
    time.sleep(SETTLE_S)
    memory = peak_memory_kib(proc.pid) if painted is not None else 0
    proc.send_signal(signal.SIGTERM)
    proc.wait()
    if mapped is None or painted is None:
        raise SystemExit(f"{program}: no window or no paint report")
    return (mapped - launched) / 1e6, (painted - launched) / 1e6, memory


def instructions(program, disp_name, workdir):
    """Instructions from exec to the first finished paint, under callgrind."""
    out = os.path.join(workdir, "callgrind.out")
    env = dict(os.environ, DISPLAY=disp_name, QT_QPA_PLATFORM="xcb", PLENORA_BENCH_EXIT_AT_FIRST_PAINT="1")
    subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", program], cwd=workdir,
                   env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=300, check=False)
    with open(out) as counts:
        for line in counts:
            if line.startswith(("summary:", "totals:")):
                return int(line.split()[1])
    raise SystemExit(f"{program}: callgrind wrote no total")


def measure(program, disp_name, disp, runs):
    work = tempfile.mkdtemp(prefix="plenora-start-")
    try:
        copy = os.path.join(work, os.path.basename(program))
        shutil.copy2(program, copy)
        one_run(copy, disp_name, disp, work)  # warm the file cache
        results = [one_run(copy, disp_name, disp, work) for _ in range(runs)]
        counted = instructions(copy, disp_name, work) if shutil.which("valgrind") else None
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return {
        "mapped": statistics.median(r[0] for r in results),
        "painted": statistics.median(r[1] for r in results),
        "memory": statistics.median(r[2] for r in results),
        "instructions": counted,
    }


def main():
    plenora, text_window = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 7
    xvfb, name, disp = start_xvfb()
    try:
        p = measure(plenora, name, disp, runs)
        t = measure(text_window, name, disp, runs)
    finally:
        disp.close()
        xvfb.terminate()
        xvfb.wait()

    def ratio(key):
        return p[key] / t[key]

    print(f"start-up, exec to first paint    instructions    peak memory   "
          f"mapped (median of {runs})  painted")
    for label, r in (("Plenora", p), ("text window", t)):
        counted = f"{r['instructions'] / 1e6:9.1f} M" if r["instructions"] else "        n/a"
        print(f"  {label:<30} {counted}   {r['memory']:8d} KiB   {r['mapped']:7.1f} ms"
              f"            {r['painted']:7.1f} ms")
    counted = f"{ratio('instructions'):9.3f}  " if p["instructions"] and t["instructions"] else "        n/a"
    print(f"  {'ratio':<30} {counted}   {ratio('memory'):8.3f}       {ratio('mapped'):7.2f}"
          f"               {ratio('painted'):7.2f}")
    print(f"  {'goal':<30} {'<= ' + str(INSTRUCTION_GOAL):>11}   {'<= ' + str(MEMORY_GOAL):>8}"
          f"       (wall time: noisy on a shared machine)")
    if not p["instructions"]:
        print("  (instructions need valgrind: scripts/install-deps.sh bench)")


if __name__ == "__main__":
    main()
