#!/usr/bin/env python3
"""Start-up benchmark, Plenora beside the cheapest Qt window that draws text
(a frameless window with one label and one push button), on one Xvfb:

- instructions from exec to the first finished paint, counted by valgrind's
  callgrind (user space, every thread; deterministic to a few hundredths of a
  percent, so it judges small changes that wall time cannot on a shared machine);
- peak memory (VmHWM) 0.3 s after the first paint;
- wall time from launch to the window mapped (seen by the X server) and to the
  first finished paint (reported by the bench build), median of several runs.

Then Plenora's instructions in every shipped language beside English: a
start in another language (its texts, Qt's own translation, its faces and
the body names laid over the picture) may cost at most 10 % more.

Every run is pinned to a language: English in the C locale unless a row
says otherwise, so the user's own settings do not sway the figures.

Both programs run with the first-paint report preloaded (HOOK, LD_PRELOAD):
the program measured is the one that ships.

usage: startup.py PLENORA TEXT_WINDOW HOOK LANGUAGES_FILE [RUNS]
(LANGUAGES_FILE: the shipped languages, as the build lists them)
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

INSTRUCTION_GOAL = 1.12
MEMORY_GOAL = 1.05
LANGUAGE_GOAL = 1.10
SETTLE_S = 0.3

LANGUAGE_VARIABLES = ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")


HOOK = None  # the first-paint report, set by main()


def shipped_languages(path):
    """Each shipped language as a desktop sets it: ("de", "de.UTF-8")."""
    with open(path) as listed:
        return [(code, f"{code}.UTF-8") for code in listed.read().strip().split(";") if code]


def environment(disp_name, locale="C.UTF-8", **extra):
    env = {k: v for k, v in os.environ.items() if k not in LANGUAGE_VARIABLES}
    env.update(DISPLAY=disp_name, QT_QPA_PLATFORM="xcb", LANG=locale, LD_PRELOAD=HOOK, **extra)
    return env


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
    env = environment(disp_name)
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


def instructions(program, disp_name, workdir, locale="C.UTF-8"):
    """Instructions from exec to the first finished paint, under callgrind."""
    out = os.path.join(workdir, "callgrind.out")
    env = environment(disp_name, locale, PLENORA_BENCH_EXIT_AT_FIRST_PAINT="1")
    run = subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", program], cwd=workdir,
                         env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=300,
                         check=False)
    # A start that gave up before its first paint (a display probe that ran
    # out of time on a busy machine) counts a fraction of the work: no figure.
    if not any(line.startswith("first-paint ") for line in run.stdout.splitlines()):
        last = [line for line in run.stderr.splitlines() if not line.startswith("==")][-1:]
        raise SystemExit(f"{program} ({locale}) did not reach its first paint under callgrind: {last}")
    with open(out) as counts:
        for line in counts:
            if line.startswith(("summary:", "totals:")):
                return int(line.split()[1])
    raise SystemExit(f"{program}: callgrind wrote no total")


def measure(program, disp_name, disp, runs, languages=()):
    work = tempfile.mkdtemp(prefix="plenora-start-")
    try:
        copy = os.path.join(work, os.path.basename(program))
        shutil.copy2(program, copy)
        one_run(copy, disp_name, disp, work)  # warm the file cache
        results = [one_run(copy, disp_name, disp, work) for _ in range(runs)]
        counting = shutil.which("valgrind") is not None
        counted = instructions(copy, disp_name, work) if counting else None
        by_language = [(name, instructions(copy, disp_name, work, locale)) for name, locale in languages
                       if counting]
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return {
        "mapped": statistics.median(r[0] for r in results),
        "painted": statistics.median(r[1] for r in results),
        "memory": statistics.median(r[2] for r in results),
        "instructions": counted,
        "languages": by_language,
    }


def main():
    global HOOK
    if len(sys.argv) < 5:
        raise SystemExit(__doc__)
    plenora, text_window = sys.argv[1], sys.argv[2]
    HOOK = os.path.abspath(sys.argv[3])
    languages = shipped_languages(sys.argv[4])
    runs = int(sys.argv[5]) if len(sys.argv) > 5 else 7
    xvfb, name, disp = start_xvfb()
    try:
        p = measure(plenora, name, disp, runs, languages)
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
        return
    print()
    print(f"start-up in another language      instructions    beside English (goal <= {LANGUAGE_GOAL})")
    print(f"  {'English (C.UTF-8)':<30} {p['instructions'] / 1e6:9.1f} M")
    over = []
    for (label, locale), (_, counted) in zip(languages, p["languages"]):
        ratio_to_english = counted / p["instructions"]
        print(f"  {label + ' (' + locale + ')':<30} {counted / 1e6:9.1f} M   {ratio_to_english:9.3f}")
        if ratio_to_english > LANGUAGE_GOAL:
            over.append(label)
    print(f"  {'over the goal: ' + ', '.join(over) if over else 'every language within the goal'}")


if __name__ == "__main__":
    main()
