#!/usr/bin/python3
"""Enter on the Exit button, focused at start, ends the program with exit
code 0 and leaves the settings file as it was, or absent."""

import harness

CASES = [
    ("no settings file", None),
    ("a settings file of the user's", b"; kept as written\r\n[RelativeWeights]\r\nsun=28\r\n\r\n[Other]\r\nx=1"),
]


def scenario(desktop, program):
    for name, settings in CASES:
        app = desktop.launch(program, settings=settings)
        app.wait_focus("Exit")
        app.key("Return")
        harness.expect_equal(app.wait_exit(), 0, f"the exit code with {name}")
        harness.expect_equal(app.settings(), settings, f"the settings file with {name}")


harness.main(scenario)
