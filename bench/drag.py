#!/usr/bin/env python3
"""The window drag, per pointer motion, beside the same window moved by the
window manager (openbox's Alt+drag), on one Xvfb:

- wake-ups: the program's voluntary context switches (every thread) while
  the button is held, divided by the motions;
- the program's X requests, those of them that wait for a reply (a round
  trip), and the Expose events it receives (strips to repaint), recorded by
  the server's RECORD extension;
- instructions, counted by valgrind's callgrind (user space, every thread):
  a run with many motions less a run with few, divided by the difference;
- system calls by strace, the same way: a round trip to the display server
  shows as a poll and a recvmsg more on every motion.

Each motion is sent with XTEST and the next waits until the server has moved
the outline (or the window manager the window), so no two motions merge.

usage: drag.py PLENORA [MOTIONS]
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

from Xlib import X, XK, display as xdisplay
from Xlib.error import BadWindow
from Xlib.ext import record, xtest
from Xlib.protocol import event as xevent

WAKE_UP_GOAL = 2.0
GRAB = (300, 40)  # on the picture, clear of every control
STEP = 2  # pixels per motion
SYSCALLS = ("poll", "recvmsg", "writev", "futex")
# The core requests that the server answers: a client that sends one waits.
ANSWERED = {3, 14, 15, 16, 17, 20, 21, 23, 26, 31, 38, 39, 40, 43, 44, 47, 48, 49, 50, 52, 73, 83, 84, 85, 86, 87,
            91, 92, 97, 98, 99, 101, 103, 106, 108, 110, 116, 117, 118, 119}


def start_desktop():
    for n in range(120, 160):
        if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"):
            break
    name = f":{n}"
    xvfb = subprocess.Popen(["Xvfb", name, "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    disp = None
    deadline = time.monotonic() + 10
    while disp is None:
        try:
            disp = xdisplay.Display(name)
        except Exception:
            if time.monotonic() > deadline:
                xvfb.kill()
                raise SystemExit("Xvfb did not start")
            time.sleep(0.05)
    wm = subprocess.Popen(["openbox", "--sm-disable"], env=dict(os.environ, DISPLAY=name),
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    check = disp.intern_atom("_NET_SUPPORTING_WM_CHECK")
    while disp.screen().root.get_full_property(check, X.AnyPropertyType) is None:
        if time.monotonic() > deadline + 10:
            raise SystemExit("openbox did not start")
        time.sleep(0.05)
    return xvfb, wm, name, disp


class Run:
    """The program started on the desktop, optionally under a counting tool."""

    def __init__(self, program, name, disp, workdir, tool=()):
        self.disp = disp
        self.root = disp.screen().root
        env = {k: v for k, v in os.environ.items() if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES")}
        env.update(DISPLAY=name, QT_QPA_PLATFORM="xcb", LANG="C.UTF-8")
        # Under valgrind on a busy machine the program's display probe may
        # give up before the window shows: such a start is made again.
        for _ in range(3):
            with open(os.path.join(workdir, "program.log"), "wb") as log:
                self.process = subprocess.Popen([*tool, program], cwd=workdir, env=env, stdout=log, stderr=log)
            self.window = self._find_window()
            if self.window:
                break
        else:
            with open(os.path.join(workdir, "program.log"), errors="replace") as log:
                last = log.read().strip().splitlines()[-1:]
            raise SystemExit(f"{' '.join(self.process.args)}: the program's window did not appear {last}")
        # Every configure of a top-level window: the outline's or the frame's.
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self._settle(1.0)

    def _pids(self):
        """The program's process id: the started one, or under strace its child."""
        pids = {self.process.pid}
        try:
            with open(f"/proc/{self.process.pid}/task/{self.process.pid}/children") as children:
                pids.update(int(pid) for pid in children.read().split())
        except FileNotFoundError:
            pass
        return pids

    def _find_window(self):
        clients = self.disp.intern_atom("_NET_CLIENT_LIST")
        pid_atom = self.disp.intern_atom("_NET_WM_PID")
        # Generous: valgrind's start on a busy machine takes minutes.
        deadline = time.monotonic() + 600
        while time.monotonic() < deadline and self.process.poll() is None:
            listed = self.root.get_full_property(clients, X.AnyPropertyType)
            for wid in listed.value if listed else ():
                window = self.disp.create_resource_object("window", wid)
                try:
                    pid = window.get_full_property(pid_atom, X.AnyPropertyType)
                except BadWindow:  # gone since the list was read
                    continue
                if pid and pid.value[0] in self._pids():
                    self.pid = pid.value[0]
                    return window
            time.sleep(0.1)
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()
        return None

    def _settle(self, seconds):
        time.sleep(seconds)
        while self.disp.pending_events():
            self.disp.next_event()

    def _motion(self, x, y, pause):
        xtest.fake_input(self.disp, X.MotionNotify, x=x, y=y)
        self.disp.sync()
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            if self.disp.pending_events():
                if self.disp.next_event().type == X.ConfigureNotify:
                    break
            elif self.process.poll() is not None:
                raise SystemExit(f"{' '.join(self.process.args)} ended during the drag")
            else:
                time.sleep(0.0002)
        time.sleep(pause)

    def wake_ups(self):
        total = 0
        for task in os.listdir(f"/proc/{self.pid}/task"):
            try:
                with open(f"/proc/{self.pid}/task/{task}/status") as status:
                    for line in status:
                        if line.startswith("voluntary_ctxt_switches:"):
                            total += int(line.split()[1])
            except FileNotFoundError:
                pass
        return total

    def drag(self, loops, by_window_manager, pause, recorder=None):
        """Squares of 4 * 25 motions from the grabbed point, with the button
        held; returns the program's wake-ups in that time, and what the
        recorder saw."""
        at = self.root.translate_coords(self.window, *GRAB)
        x, y = at.x, at.y
        alt = self.disp.keysym_to_keycode(XK.string_to_keysym("Alt_L"))
        xtest.fake_input(self.disp, X.MotionNotify, x=x, y=y)
        if by_window_manager:
            xtest.fake_input(self.disp, X.KeyPress, alt)
        xtest.fake_input(self.disp, X.ButtonPress, 1)
        self.disp.sync()
        self._settle(0.5 + pause * 20)
        before = self.wake_ups()
        seen = recorder.counts() if recorder else (0, 0, 0)
        for _ in range(loops):
            for dx, dy in ((STEP, 0), (0, STEP), (-STEP, 0), (0, -STEP)):
                for _ in range(25):
                    x, y = x + dx, y + dy
                    self._motion(x, y, pause)
        self._settle(0.3 + pause * 20)
        woken = self.wake_ups() - before
        if recorder:
            seen = tuple(after - at_press for after, at_press in zip(recorder.counts(), seen))
        xtest.fake_input(self.disp, X.ButtonRelease, 1)
        if by_window_manager:
            xtest.fake_input(self.disp, X.KeyRelease, alt)
        self.disp.sync()
        self._settle(0.5 + pause * 20)
        return woken, seen

    def close(self):
        protocols = self.disp.intern_atom("WM_PROTOCOLS")
        delete = self.disp.intern_atom("WM_DELETE_WINDOW")
        message = xevent.ClientMessage(window=self.window, client_type=protocols,
                                       data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        self.window.send_event(message)
        self.disp.sync()
        try:
            self.process.wait(120)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            raise SystemExit("the program did not end when its window was closed")
        self.root.change_attributes(event_mask=0)
        self.disp.sync()


class Recorder:
    """The requests one client sends and the Exposes it receives, by the
    server's RECORD extension, on connections of its own."""

    def __init__(self, name, window):
        self.control = xdisplay.Display(name)
        self.data = xdisplay.Display(name)
        self.context = self.control.record_create_context(0, [window.id], [{
            "core_requests": (1, 127), "core_replies": (0, 0), "ext_requests": (128, 255, 0, 255),
            "ext_replies": (0, 0, 0, 0), "delivered_events": (X.Expose, X.Expose), "device_events": (0, 0),
            "errors": (0, 0), "client_started": False, "client_died": False}])
        self.control.sync()
        self.requests = self.answered = self.exposes = 0
        self.thread = threading.Thread(target=self.data.record_enable_context, args=(self.context, self._take))
        self.thread.start()

    def _take(self, reply):
        data = reply.data
        if reply.category == record.FromClient:
            at = 0
            while at + 4 <= len(data):
                self.requests += 1
                self.answered += data[at] in ANSWERED
                length = int.from_bytes(data[at + 2:at + 4], "little") * 4
                if length == 0:
                    break
                at += length
        elif reply.category == record.FromServer:
            self.exposes += sum(data[at] & 0x7F == X.Expose for at in range(0, len(data) - 31, 32))

    def counts(self):
        self.control.sync()
        return self.requests, self.answered, self.exposes

    def stop(self):
        self.control.record_disable_context(self.context)
        self.control.sync()
        self.thread.join(10)
        self.control.record_free_context(self.context)
        self.control.close()


def callgrind_total(path):
    with open(path) as counts:
        for line in counts:
            if line.startswith(("summary:", "totals:")):
                return int(line.split()[1])
    raise SystemExit("callgrind wrote no total")


def strace_counts(path):
    counts = {}
    with open(path) as table:
        for line in table:
            fields = line.split()
            if len(fields) >= 5 and re.fullmatch(r"[\d.]+", fields[0]):
                counts[fields[-1]] = int(fields[3])
    return counts


def measure(program, name, disp, work, by_window_manager, loops):
    motions = 100 * loops
    run = Run(program, name, disp, work)
    recorder = Recorder(name, run.window)
    woken, (requests, answered, exposes) = run.drag(loops, by_window_manager, 0.005, recorder)
    recorder.stop()
    run.close()
    result = {"wake-ups": woken / motions, "requests": requests / motions, "answered": answered / motions,
              "exposes": exposes / motions}

    # Few and many loops: the difference is the motions' own cost.
    few, many = 1, 1 + loops
    if shutil.which("valgrind"):
        totals = []
        for n in (few, many):
            out = os.path.join(work, f"callgrind.{n}")
            run = Run(program, name, disp, work, ("valgrind", "--tool=callgrind", f"--callgrind-out-file={out}"))
            run.drag(n, by_window_manager, 0.03)
            run.close()
            totals.append(callgrind_total(out))
        result["instructions"] = (totals[1] - totals[0]) / (100 * (many - few))
    if shutil.which("strace"):
        tables = []
        for n in (few, many):
            out = os.path.join(work, f"strace.{n}")
            run = Run(program, name, disp, work, ("strace", "-f", "-c", "-o", out))
            run.drag(n, by_window_manager, 0.005)
            run.close()
            tables.append(strace_counts(out))
        result["syscalls"] = {call: (tables[1].get(call, 0) - tables[0].get(call, 0)) / (100 * (many - few))
                              for call in SYSCALLS}
    return result


def main():
    program = os.path.abspath(sys.argv[1])
    loops = max(1, int(sys.argv[2]) // 100) if len(sys.argv) > 2 else 3
    xvfb, wm, name, disp = start_desktop()
    work = tempfile.mkdtemp(prefix="plenora-drag-")
    try:
        copy = os.path.join(work, os.path.basename(program))
        shutil.copy2(program, copy)
        own = measure(copy, name, disp, work, False, loops)
        managed = measure(copy, name, disp, work, True, loops)
    finally:
        shutil.rmtree(work, ignore_errors=True)
        disp.close()
        wm.terminate()
        wm.wait()
        xvfb.terminate()
        xvfb.wait()

    rows = (("Plenora's drag (its outline)", own), ("moved by the window manager", managed))
    print(f"window drag, per pointer motion ({100 * loops} motions, Xvfb with openbox)")
    print(f"  {'':<34} {'wake-ups':>9} {'instructions':>13} {'X requests':>11} {'round trips':>12} {'Exposes':>8}")
    for label, r in rows:
        counted = f"{r['instructions'] / 1e3:11.1f} K" if "instructions" in r else "          n/a"
        print(f"  {label:<34} {r['wake-ups']:9.2f} {counted} {r['requests']:11.2f} {r['answered']:12.2f}"
              f" {r['exposes']:8.2f}")
    print(f"  {'ratio':<34} {own['wake-ups'] / managed['wake-ups']:9.2f}   (goal <= {WAKE_UP_GOAL}; "
          "no round trip, no Expose)")
    if "syscalls" in own:
        print("  system calls (strace)            " + "".join(f"{call:>9}" for call in SYSCALLS))
        for label, r in rows:
            print(f"  {label:<34}" + "".join(f"{r['syscalls'][call]:9.1f}" for call in SYSCALLS))


if __name__ == "__main__":
    main()
