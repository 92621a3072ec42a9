#!/usr/bin/python3
"""The buttons' shortcuts, pressed on the keyboard from the fields: Ctrl+,
shows the adjust panel, Alt+R resets its relative weights while it shows,
F1 shows and hides the about panel, and Ctrl+Q ends the program with exit
code 0. None of them types into the field that has the focus."""

import harness


def scenario(desktop, program):
    app = desktop.launch(program)
    harness.expect(not app.shown("OK"), "the adjust panel is hidden at start")

    # The Moon field's left end, which the adjust panel leaves uncovered.
    moon = app.field("Moon weight")
    app.click_on(moon, at=(0.08, 0.5))
    app.wait_focus("Moon weight")
    app.key("ctrl+comma")
    harness.wait_until(lambda: app.shown("OK"), "Ctrl+, to show the adjust panel")
    ok = app.button("OK")
    app.wait_focus("Sun relative weight")
    harness.expect_equal(app.text("Moon weight"), "0.0", "the Moon's text after Ctrl+,")

    app.type("9")
    app.wait_text("Sun relative weight", "927.072")
    app.click_on(moon, at=(0.08, 0.5))
    app.wait_focus("Moon weight")
    app.key("alt+r")
    app.wait_text("Sun relative weight", "27.072")
    harness.expect_equal(app.text("Moon weight"), "0.0", "the Moon's text after Alt+R")

    app.key("F1")
    harness.wait_until(lambda: app.shown("Freeware"), "F1 to show the about panel")
    freeware = app.find("Freeware")
    app.key("F1")
    harness.wait_until(lambda: not app.showing(freeware), "F1 again to hide the about panel")
    harness.expect(app.showing(ok), "the adjust panel still shows: only OK closes it")
    harness.expect_equal(app.focused(), "Moon weight", "the focus after F1")
    harness.expect_equal(app.text("Moon weight"), "0.0", "the Moon's text after F1")

    app.key("ctrl+q")
    harness.expect_equal(app.wait_exit(), 0, "the exit code after Ctrl+Q")
    harness.expect_equal(app.settings(), None, "the settings file: only OK saves")


harness.main(scenario)
