#!/usr/bin/python3
"""The zip's program on a real X display under Wine: it starts, 100 typed into
the Moon gives Mars 228.9, dragging the picture shows the outline and moves
the window, OK on the adjust panel writes Plenora.ini beside the program, and
Ctrl+Q ends it with code 0. (The installer has its own story, installer.py.)

Usage: packages.py ZIP WINEPREFIX
"""

import os
import tempfile

from desktop import ADJUST, FIELDS, OK, Display, Program, expect, main, unpack_zip, wait_until, wine_environment

GRAB = (300, 40)  # on the picture, clear of every control


def type_moon_and_read_mars(program):
    # A window Wine has just mapped may not take the first clicks yet.
    wait_until(lambda: program.field_text(*FIELDS["Moon"]) == "0.0", "the Moon field to answer with 0.0")
    program.click(*FIELDS["Moon"])
    program.key("ctrl+a")
    program.type("100")
    wait_until(lambda: program.field_text(*FIELDS["Mars"]) == "228.9", "Mars to read 228.9 after 100 on the Moon")


def drag_shows_outline_and_moves(program):
    """While the picture is dragged a dotted outline of the window's size
    follows the pointer over the screen; the window moves at the release."""
    before = program.geometry()
    by = (120, 80)
    wanted = (before[0] + by[0], before[1] + by[1], before[2], before[3])

    def outline():
        # Wine names every window of a program after its executable.
        shown = program.display.xdotool("search", "--onlyvisible", "--classname", "plenora") or ""
        return [w for w in shown.split() if w != program.window and program.geometry(w) == wanted]

    def held():
        wait_until(outline, f"the drag outline at {wanted}")
        expect(program.geometry() == before, "the window stays while the button is held")

    program.drag(GRAB, by, held)
    wait_until(lambda: program.geometry()[:2] == wanted[:2], f"the window moved to {wanted[:2]}")


def save_with_ok(program, saved):
    """Opens the adjust panel and presses OK until saved() finds the file (a
    click before the panel shows lands on a weight field, harmlessly)."""
    program.click(*ADJUST)

    def press():
        found = saved()
        if not found:
            program.click(*OK)
        return found

    return wait_until(press, "OK to write Plenora.ini")


def check_zip(display, zip_path, work):
    exe = unpack_zip(zip_path, work)
    ini = os.path.join(os.path.dirname(exe), "Plenora.ini")
    program = Program(display, exe)
    try:
        type_moon_and_read_mars(program)
        drag_shows_outline_and_moves(program)
        expect(not os.path.exists(ini), "no settings file before OK")
        save_with_ok(program, lambda: os.path.exists(ini))
        with open(ini, "rb") as stream:
            content = stream.read()
        expect(content.startswith(b"[RelativeWeights]\r\nsun=27.072\r\n"), f"the saved file: {content!r}")
        program.quit()
    finally:
        program.kill()
    print("zip: Mars 228.9, the drag outline shown and the window moved, Plenora.ini beside the program, Ctrl+Q ended it with 0")


def scenario(zip_path, prefix):
    expect(os.path.exists(zip_path), f"{zip_path} is missing: `make windows` writes it")
    with tempfile.TemporaryDirectory() as work, Display(wine_environment(prefix)) as display:
        check_zip(display, zip_path, work)


if __name__ == "__main__":
    main(scenario)
