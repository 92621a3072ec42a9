#!/usr/bin/python3
"""Saves of the settings file killed, failed and raced, watched from outside.

    save_table.py SAVER [--long]

SAVER is the built tests/model/settings_saver. The tables:

- kills: strace kills the saver (SIGKILL) at each system call of one save, and
  a loop of saves is killed at random moments; afterwards the file reads as
  the old or the new values (value for value), and the next save leaves no
  temporary file behind. By rename and in place, small and 2 MB files.
- faults: strace fails each system call of one save with EIO, ENOSPC and
  EINTR; the save reports failure exactly when the file does not hold the new
  values, and the file holds the old or the new ones.
- locks: two users save different keys at once in a shared folder (modes,
  owners, umasks as in the rows); no save that reported success is lost.
- reads: a read of an unchanged file costs one stat and no read.

The default run is short; --long repeats the random kills 1,000 times per
scene and the lock rows 500 times (run by `make stress`). Rows that need root
(another user, an unwritable folder that binds) say so and are skipped
otherwise. Prints the figures; exits 1 when a check failed, 77 (skipped) where strace
cannot trace.
"""
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

# A copy any user can run, wherever the build lies.
SAVER_DIR = tempfile.mkdtemp(prefix="plenora-saver-", dir="/tmp")
os.chmod(SAVER_DIR, 0o755)
SAVER = shutil.copy(sys.argv[1], os.path.join(SAVER_DIR, "settings_saver"))
LONG = "--long" in sys.argv
ROOT = os.geteuid() == 0
KEYS = ["sun", "mercury", "venus", "moon", "mars", "jupiter", "saturn", "uranus", "neptune", "pluto"]
NOBODY = 65534
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what, flush=True)


def settings_text(stem, padding=0):
    head = "; kept\n" + (("; " + "x" * 98 + "\n") * (padding // 101)) + "[Other]\nsun=keep\n"
    return head + "[RelativeWeights]\n" + "".join(f"{k}={stem}\n" for k in KEYS) + "[Tail]\na=b\n"


def as_user(uid, gid, groups=(), umask=None):
    def drop():
        if umask is not None:
            os.umask(umask)
        if ROOT:
            os.setgroups(list(groups))
            os.setgid(gid)
            os.setuid(uid)
    return drop


class Scene:
    """A folder with Plenora.ini; in place when the saver may not make files there."""

    def __init__(self, name, in_place, padding):
        self.name, self.in_place, self.padding = name, in_place, padding
        self.base = tempfile.mkdtemp(prefix="plenora-table-", dir="/tmp")
        os.chmod(self.base, 0o755)
        self.folder = os.path.join(self.base, "app")
        self.path = os.path.join(self.folder, "Plenora.ini")
        self.user = (NOBODY, NOBODY) if ROOT else (os.geteuid(), os.getegid())
        self.known = {}

    def reset(self, stem="old"):
        if os.path.isdir(self.folder):
            os.chmod(self.folder, 0o755)
            shutil.rmtree(self.folder)
        os.mkdir(self.folder)
        with open(self.path, "w") as f:
            f.write(settings_text(stem, self.padding))
        os.chmod(self.path, 0o666)
        os.chown(self.folder, *self.user) if ROOT and not self.in_place else None
        os.chown(self.path, *self.user) if ROOT and not self.in_place else None
        # In place: a folder the saver may not write (root's, or read-only).
        os.chmod(self.folder, 0o555 if self.in_place and not ROOT else 0o755)

    def run(self, args, strace=None, **kw):
        cmd, drop = [SAVER] + args, as_user(*self.user)
        if strace:
            # strace stays root (for its output file) and runs the saver as the user.
            cmd = ["strace", "-f", "-qq", "-o", strace.get("out", "/dev/null")] + (["-u", "nobody"] if ROOT else []) + \
                strace.get("opts", []) + ["--"] + cmd
            drop = None
        return subprocess.run(cmd, capture_output=True, text=True, errors="replace", preexec_fn=drop, **kw)

    def values(self):
        out = self.run(["read", self.path]).stdout
        return dict(line.split("=", 1) for line in out.splitlines() if "=" in line)

    def leftovers(self):
        return sorted(n for n in os.listdir(self.folder) if n != "Plenora.ini")

    def state(self, old, new):
        # The bytes of a whole old or new file need no reader to tell.
        with open(self.path, "rb") as f:
            raw = f.read()
        known = self.known.get(raw)
        if known:
            return known
        v = self.values()
        return "old" if v == old else "new" if v == new else "torn"

    def learn(self, stem_old, stem_new):
        """The bytes of the whole old and new files, to tell them at a glance."""
        self.reset(stem_old)
        with open(self.path, "rb") as f:
            old = f.read()
        self.run(["save", self.path, stem_new])
        with open(self.path, "rb") as f:
            self.known = {old: "old", f.read(): "new"}

    def done(self):
        os.chmod(self.folder, 0o755) if os.path.isdir(self.folder) else None
        shutil.rmtree(self.base, ignore_errors=True)


def stems(stem):
    return {k: stem for k in KEYS}


def save_syscalls(scene):
    """Each system call of one save: (name, its number among that name's calls)."""
    scene.reset()
    trace = os.path.join(scene.base, "trace")
    scene.run(["save", scene.path, "new"], strace={"out": trace})
    calls, seen, inside = [], {}, False
    with open(trace, errors="replace") as f:
        for line in f:
            m = re.match(r"(?:\d+\s+)?(\w+)\(", line)
            if not m:
                continue
            name = m.group(1)
            seen[name] = seen.get(name, 0) + 1
            if "/.plenora-mark-begin" in line:
                inside = True
            elif "/.plenora-mark-end" in line:
                break
            elif inside:
                calls.append((name, seen[name]))
    os.remove(trace)
    return calls


SCENES = [("by_rename_small", False, 0), ("by_rename_2mb", False, 2 << 20),
          ("in_place_small", True, 0), ("in_place_2mb", True, 2 << 20)]


def kill_table():
    print("\n== kills")
    for name, in_place, padding in SCENES:
        if in_place and not ROOT and os.geteuid() == 0:
            continue
        scene = Scene(name, in_place, padding)
        old, new = stems("old"), stems("new")
        calls = save_syscalls(scene)
        scene.learn("old", "new")
        counts = {"old": 0, "new": 0, "torn": 0}
        left_before, left_after, lost_follow = 0, 0, 0
        for call, when in calls:
            scene.reset()
            scene.run(["save", scene.path, "new"], strace={"opts": ["-e", f"inject={call}:signal=KILL:when={when}"]})
            st = scene.state(old, new)
            counts[st] += 1
            check(st != "torn", f"{name}: killed at {call} #{when}: the file is torn")
            left_before += len(scene.leftovers())
            follow = scene.run(["save", scene.path, "after"])
            lost_follow += follow.returncode != 0 or scene.values() != stems("after")
            left = scene.leftovers()
            left_after += len(left)
            check(not left, f"{name}: killed at {call} #{when}: the next save left {left}")
        print(f"{name}: killed at each of {len(calls)} system calls: old {counts['old']}, new {counts['new']}, "
              f"torn {counts['torn']}; temporary files left by the kills {left_before}, after the next save "
              f"{left_after}; next saves failed {lost_follow}", flush=True)
        check(lost_follow == 0, f"{name}: a save after a killed one failed")

        tries = 1000 if LONG else 25
        counts = {"old": 0, "new": 0, "other": 0, "torn": 0}
        rng = random.Random(17)
        left_before = left_after = 0
        scene.reset()
        for i in range(tries):
            a, b = f"a{i}", f"b{i}"
            p = subprocess.Popen([SAVER, "loop", scene.path, a, b], preexec_fn=as_user(*scene.user))
            time.sleep(rng.uniform(0.002, 0.4 if padding else 0.02))
            p.kill()
            p.wait()
            v = scene.values()
            prev = {k: v.get(k) for k in KEYS}
            st = "new" if prev in (stems(a), stems(b)) else "old" if i == 0 and prev == stems("old") else \
                "other" if prev in (stems(f"a{i - 1}"), stems(f"b{i - 1}")) else "torn"
            counts[st] += 1
            check(st != "torn", f"{name}: random kill {i}: the file is torn: {v}")
            left_before += len(scene.leftovers())
            # The next round starts from what this one left, as a user's would;
            # its first save clears what the kill left.
            follow = scene.run(["save", scene.path, f"b{i}"])
            check(follow.returncode == 0, f"{name}: the save after random kill {i} failed: {follow.stdout}")
            left_after += len(scene.leftovers())
        print(f"{name}: {tries} random kills: the save's values {counts['new']}, the values before "
              f"{counts['old'] + counts['other']}, torn {counts['torn']}; temporary files left by the kills "
              f"{left_before}, after the next save {left_after}", flush=True)
        check(left_after == 0, f"{name}: temporary files outlived the next save")
        scene.done()


def fault_table():
    print("\n== faults")
    for name, in_place, padding in SCENES:
        if padding:
            continue  # the calls are the same; the 2 MB scenes are for kills
        scene = Scene(name, in_place, padding)
        old, new = stems("old"), stems("new")
        # Memory comes from the allocator, not from the file calls under test.
        calls = [c for c in save_syscalls(scene) if c[0] not in ("brk", "mmap", "munmap", "mremap")]
        scene.learn("old", "new")
        for error in ("EIO", "ENOSPC", "EINTR"):
            saved = failed = mismatched = 0
            for call, when in calls:
                scene.reset()
                r = scene.run(["save", scene.path, "new"],
                              strace={"opts": ["-e", f"inject={call}:error={error}:when={when}"]})
                st = scene.state(old, new)
                ok = r.returncode == 0
                saved += ok
                failed += not ok
                good = (ok and st == "new") or (not ok and st == "old")
                mismatched += not good
                check(good, f"{name}: {error} at {call} #{when}: reported "
                      f"{'saved' if ok else 'failed'} ({r.stdout.strip()}), the file reads {st}")
                if not ok:
                    check("\t" in r.stdout and r.stdout.strip().split("\t")[-1] != "",
                          f"{name}: {error} at {call} #{when}: no reason given")
                check(not scene.leftovers() if ok else scene.run(["save", scene.path, "after"]).returncode == 0
                      and not scene.leftovers(), f"{name}: after {error} at {call} #{when}: files left, or the next "
                      "save failed")
            print(f"{name}: {error} at each of {len(calls)} system calls: reported saved {saved}, failed {failed}; "
                  f"reports not matching the file {mismatched}", flush=True)
        scene.done()


LOCK_ROWS = [
    # name, folder mode, folder owner, file mode, file owner, umasks of the two users
    ("group_folder_umask_077_and_022", 0o2775, "root", 0o664, "a", (0o077, 0o022)),
    ("folder_owner_and_group_member_who_may_write_only_the_file", 0o755, "a", 0o664, "a", (0o022, 0o077)),
    ("sticky_shared_folder", 0o1777, "root", 0o666, "a", (0o077, 0o077)),
    ("no_file_yet_group_folder_umask_002", 0o2775, "root", None, None, (0o002, 0o002)),
]
USERS = {"a": 61001, "b": 61002}
GROUP = 61000


def lock_table():
    print("\n== locks")
    if not ROOT:
        print("skipped: two users saving at once needs root to become them")
        return
    rounds = 500 if LONG else 20
    for name, fmode, fowner, mode, owner, umasks in LOCK_ROWS:
        base = tempfile.mkdtemp(prefix="plenora-locks-", dir="/tmp")
        os.chmod(base, 0o755)
        folder = os.path.join(base, "shared")
        path = os.path.join(folder, "Plenora.ini")
        lost = reported_failed = 0
        for i in range(rounds):
            shutil.rmtree(folder, ignore_errors=True)
            os.mkdir(folder)
            os.chown(folder, USERS.get(fowner, 0), GROUP)
            os.chmod(folder, fmode)
            if mode is not None:
                with open(path, "w") as f:
                    f.write(settings_text("old"))
                os.chown(path, USERS[owner], GROUP)
                os.chmod(path, mode)
            start = time.monotonic_ns() + 30_000_000
            procs = []
            for who, key, umask in (("a", "sun", umasks[0]), ("b", "moon", umasks[1])):
                procs.append((key, f"{who}{i}", subprocess.Popen(
                    [SAVER, "save-key", path, key, f"{who}{i}", "5000", str(start)], stdout=subprocess.PIPE,
                    text=True, preexec_fn=as_user(USERS[who], GROUP, [GROUP], umask))))
            results = [(key, value, p.communicate()[0], p.returncode) for key, value, p in procs]
            with open(path) as f:
                text = f.read()
            for key, value, out, code in results:
                if code != 0:
                    reported_failed += 1
                    continue
                if f"\n{key}={value}\n" not in text:
                    lost += 1
            extra = sorted(n for n in os.listdir(folder) if n != "Plenora.ini")
            check(not extra, f"{name}: round {i} left {extra}")
        print(f"{name}: {rounds} rounds of two users saving at once: saves reported saved but lost {lost}, "
              f"saves reported failed {reported_failed}", flush=True)
        check(lost == 0, f"{name}: {lost} saves that reported success were lost")
        shutil.rmtree(base, ignore_errors=True)


def read_table():
    print("\n== reads")
    scene = Scene("reads", False, 0)
    scene.reset("old")
    # Only a change older than a file system's clock step is surely seen by a stat.
    time.sleep(3.2)
    trace = os.path.join(scene.base, "trace")
    r = scene.run(["read-twice", scene.path], strace={"out": trace})
    calls, inside = [], False
    with open(trace, errors="replace") as f:
        for line in f:
            if "/.plenora-mark-begin" in line:
                inside = True
            elif "/.plenora-mark-end" in line:
                break
            elif inside:
                calls.append(re.match(r"(?:\d+\s+)?(\w+)\(", line).group(1))
    print(f"a read of an unchanged file: {calls}")
    check(r.stdout.split() == ["old", "old"], "the unchanged file read back")
    check(len(calls) == 1 and "stat" in calls[0], f"an unchanged file cost {calls}, not one stat")
    scene.done()


if not shutil.which("strace"):
    print("strace is missing (scripts/install-deps.sh test installs it)")
    sys.exit(1)
# A container may forbid tracing (no ptrace): then the tables cannot run here.
probe = subprocess.run(["strace", "-qq", "-o", "/dev/null", "--", "/bin/true"], capture_output=True, text=True)
if probe.returncode != 0:
    print("skipped: strace cannot trace a process here:", probe.stderr.strip())
    shutil.rmtree(SAVER_DIR, ignore_errors=True)
    sys.exit(77)
read_table()
kill_table()
fault_table()
lock_table()
shutil.rmtree(SAVER_DIR, ignore_errors=True)
print(f"\n{len(failures)} failed checks" if failures else "\nall checks held")
sys.exit(1 if failures else 0)
