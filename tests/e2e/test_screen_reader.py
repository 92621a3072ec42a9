#!/usr/bin/python3
"""What a blind user hears: Orca, driven by real keys, reads every value in
full and once, the new value after a step, the adjust panel's prompt, the
reset, the about panel's credits, and reaches and opens the maker's link
from the keyboard. At start, Exit tells of the other buttons' keys."""

import os
import re

import harness
import screen_reader


def opener(desktop):
    """A stand-in for the browser: records each address it is given."""
    folder = os.path.join(desktop.root, "browser")
    os.mkdir(folder)
    record = os.path.join(folder, "opened")
    script = os.path.join(folder, "xdg-open")
    with open(script, "w") as out:
        out.write(f'#!/bin/sh\nprintf "%s\\n" "$*" >> "{record}"\n')
    os.chmod(script, 0o755)
    desktop.env["PATH"] = f"{folder}:{desktop.env['PATH']}"
    return record


def opened(record):
    try:
        with open(record) as log:
            return log.read().split()
    except FileNotFoundError:
        return []


def scenario(desktop, program):
    record = opener(desktop)
    reader = screen_reader.ScreenReader(desktop)
    try:
        walk(desktop, program, reader, record)
    except BaseException:
        reader.keep_log()
        raise


def walk(desktop, program, reader, record):
    app = desktop.launch(program)

    def hears(what, *expected, keys=(), typed=None, act=None):
        """Presses the keys (or acts), waits until the reader has said the
        last expected line and has fallen silent, and checks everything it
        said: exactly the expected lines, in order."""
        reader.mark()
        if keys:
            app.key(*keys)
        if typed:
            app.type(typed)
        if act:
            act()
        reader.wait_spoken(expected[-1], what)
        said = reader.settle()
        if len(said) != len(expected) or not all(re.fullmatch(e, s) for e, s in zip(expected, said)):
            raise harness.Failure(f"what the screen reader says {what}: expected {list(expected)!r}, got {said!r}")

    # At start: the window, Exit, and what the focusless buttons do.
    said = reader.wait_spoken(r"Exit Plenora \(Ctrl\+Q\)\..*", "Exit at start")
    harness.expect_equal(said[-3:], [
        "Plenora.", "Exit push button.",
        "Exit Plenora (Ctrl+Q). Adjust the relative weights: Ctrl+,, then reset them to their defaults: Alt+R. "
        "About Plenora: F1."], "what the screen reader says at start")

    hears("on Tab to the Sun", r"Sun weight 0\.0 spin button\.", keys=("Tab",))
    for body in ["Mercury", "Venus", "Earth", "Moon"]:
        hears(f"on Tab to {body}", rf"{body} weight 0\.0 spin button\.", keys=("Tab",))
    app.type("100")
    app.wait_text("Mars weight", "228.9")
    reader.settle()  # as a user listens to the echo before going on
    # The whole value, once: not "228." and not a second copy as "selected".
    hears("on Tab to Mars after 100 on the Moon", r"Mars weight 228\.9 spin button\.", keys=("Tab",))
    hears("on Up in Mars", r"229\.0", keys=("Up",))
    hears("on Down in Mars", r"228\.9", keys=("Down",))
    step = app.find("Step", roles=("push button",), root=app.field("Mars weight"))
    hears("on the spin button's Step up", r"229\.0", act=lambda: step.queryAction().doAction(0))

    hears("on Ctrl+,", r"Specify the relative weights for each solar system object\. panel\.",
          r"Sun relative weight text\.", r"27\.072\.", keys=("ctrl+comma",))
    hears("on Tab to Mercury's relative weight", r"Mercury relative weight text\.", r"0\.284\.", keys=("Tab",))
    hears("on Alt+R", r"notification Relative weights reset to the defaults\.", keys=("alt+r",))

    hears("on F1", r"notification About Plenora\.",
          r"Kestrova Software Studio\. Freeware\. Copyright © Kestrova\. All rights reserved\. "
          r"Image and Relative Weights courtesy of NASA\.", keys=("F1",))
    hears("on Shift+Tab back to the Sun's relative weight", r"Sun relative weight text\.", r"27\.072\.",
          keys=("shift+Tab",))
    hears("on Shift+Tab to the maker's link", r"notification About Plenora\.", r"Kestrova link\.",
          r"Opens the maker's home page\.", keys=("shift+Tab",))
    app.key("Return")
    harness.wait_until(lambda: opened(record), "Enter on the link to open the maker's home page")
    harness.expect_equal(opened(record), ["https://kestrova.example.com/"], "the pages opened")
    freeware = app.find("Freeware")
    harness.expect(app.showing(freeware), "the about panel still shows after the link opened")
    app.key("F1")
    harness.wait_until(lambda: not app.showing(freeware), "F1 again to hide the about panel")


harness.main(scenario)
