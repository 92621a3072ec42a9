#!/usr/bin/env python3
"""Writes app/startup_order.ld: the program's functions that an English
start-up runs, from exec to the first paint (counted by callgrind), laid
together at the head of the code by the linker. Linux maps a program's code
64 KB around each page first touched; with the start-up functions together,
the rest of the code (the panels, the save, the drag) is not mapped until it
runs. A function the list no longer names is only laid elsewhere: the program
is the same, its start-up maps a little more (make bench shows it).

usage: startup_order.py PLENORA OUT.ld   (make startup-order)
"""
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import startup  # noqa: E402  (the bench's display and environment)

# The start files' code (_start and its helpers) runs first of all.
START_FILES = ("*crt1.o(.text)", "*crti.o(.text)", "*crtbeginS.o(.text)", "*crtbegin.o(.text)")
# A complete object's constructor or destructor is an alias of the base
# object's, whose section carries the base name.
ALIASES = (("C1E", "C2E"), ("C1I", "C2I"), ("D1E", "D2E"), ("D0E", "D2E"))


def executed_functions(program):
    xvfb, name, disp = startup.start_xvfb()
    try:
        with tempfile.TemporaryDirectory() as work:
            out = os.path.join(work, "callgrind.out")
            env = startup.environment(name, PLENORA_BENCH_EXIT_AT_FIRST_PAINT="1")
            run = subprocess.run(["valgrind", "--tool=callgrind", "--demangle=no", f"--callgrind-out-file={out}",
                                  os.path.abspath(program)], cwd=work, env=env, stdout=subprocess.PIPE,
                                 stderr=subprocess.DEVNULL, text=True, timeout=300, check=False)
            if not any(line.startswith("first-paint ") for line in run.stdout.splitlines()):
                raise SystemExit(f"{program} did not reach its first paint under callgrind")
            annotated = subprocess.run(["callgrind_annotate", "--threshold=100", out], stdout=subprocess.PIPE,
                                       stderr=subprocess.DEVNULL, text=True, check=True).stdout
    finally:
        disp.close()
        xvfb.terminate()
        xvfb.wait()
    marker = f" [{os.path.abspath(program)}]"
    names = set()
    for line in annotated.splitlines():
        match = re.search(r"\?\?\?:(\S+)" + re.escape(marker) + "$", line)
        if match and re.fullmatch(r"_Z[\w.$]+", match.group(1)):
            names.add(match.group(1))
    for mangled in list(names):
        for complete, base in ALIASES:
            if complete in mangled:
                names.add(mangled.replace(complete, base, 1))
    return sorted(names)


def main():
    program, out = sys.argv[1], sys.argv[2]
    names = executed_functions(program)
    if not names:
        raise SystemExit("callgrind named none of the program's functions")
    with open(out, "w", encoding="utf-8") as stream:
        stream.write("/* Made by bench/startup_order.py (make startup-order): the functions an\n"
                     "   English start-up runs, at the head of the code. Not to be edited. */\n"
                     "SECTIONS\n{\n  .text.startup_order :\n  {\n")
        for pattern in START_FILES + ("*(.text.startup .text.startup.*)",):
            stream.write(f"    {pattern}\n")
        for name in names:
            stream.write(f"    *(.text.{name})\n")
        stream.write("  }\n}\nINSERT BEFORE .text;\n")
    print(f"{out}: {len(names)} functions")


if __name__ == "__main__":
    main()
