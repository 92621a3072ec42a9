#!/usr/bin/env python3
"""One change of a weight in instructions, counted by valgrind's callgrind
(user space; deterministic, so it judges small changes that wall time cannot
on a shared machine), each beside its comparison:

- a key typed into the Moon field until the ten other fields are repainted,
  beside eleven plain QLineEdits at the window's places where editing one
  sets the other ten;
- the first pass of the model after OK has saved the ten relative weights
  (1 KB settings file), beside a pass over the unchanged file.

usage: keystroke.py KEYSTROKE_PROGRAM [STEPS]
"""
import os
import shutil
import subprocess
import sys
import tempfile

KEYSTROKE_GOAL = 1.0


def per_step(program, mode, steps, workdir):
    out = os.path.join(workdir, f"callgrind.{mode}")
    subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}",
                    "--toggle-collect=*measuredStep*", program, mode, str(steps)],
                   cwd=workdir, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=600, check=True)
    with open(out) as counts:
        for line in counts:
            if line.startswith(("summary:", "totals:")):
                return int(line.split()[1]) / steps
    raise SystemExit(f"{program} {mode}: callgrind wrote no total")


def main():
    program = os.path.abspath(sys.argv[1])
    steps = int(sys.argv[2]) if len(sys.argv) > 2 else 40
    if not shutil.which("valgrind"):
        print("keystroke instructions need valgrind: scripts/install-deps.sh bench")
        return
    work = tempfile.mkdtemp(prefix="plenora-keystroke-")
    try:
        counted = {mode: per_step(program, mode, steps, work)
                   for mode in ("plenora", "line-edits", "after-ok", "change")}
    finally:
        shutil.rmtree(work, ignore_errors=True)

    def row(label, value):
        print(f"  {label:<44} {value / 1e6:8.3f} M")

    print(f"one change, instructions (callgrind, mean of {steps})")
    print("  a key typed until the ten other fields are repainted")
    row("Plenora", counted["plenora"])
    row("eleven line edits", counted["line-edits"])
    print(f"  {'ratio':<44} {counted['plenora'] / counted['line-edits']:8.3f}   (goal <= {KEYSTROKE_GOAL})")
    print("  the model's pass, 1 KB settings file")
    row("first change after OK", counted["after-ok"])
    row("a change, the file unchanged", counted["change"])
    print(f"  {'ratio':<44} {counted['after-ok'] / counted['change']:8.3f}   (after OK it reads the file once)")


if __name__ == "__main__":
    main()
