#!/usr/bin/python3
"""With no X display, only a Wayland compositor, the program starts on it by
itself: a weight set through the text interface, as a screen reader or an
input method would, reaches every other field, and Exit's action ends the
program with exit code 0, leaving no settings file."""

import harness
import wayland

# Earth typed 60, through Earth's own relative weights.
EXPECTED = {
    "Sun": "1624.3", "Mercury": "17.0", "Venus": "54.4", "Moon": "10.0", "Mars": "22.8",
    "Jupiter": "140.4", "Saturn": "55.5", "Uranus": "47.7", "Neptune": "67.5", "Pluto": "2.5",
}


def scenario(desktop, program):
    app = desktop.launch(program)
    earth = app.field("Earth weight")
    harness.expect(earth.queryEditableText().setTextContents("60"), "the Earth field took the text")
    app.wait_text("Earth weight", "60")
    for body, weight in EXPECTED.items():
        app.wait_text(f"{body} weight", weight)

    exit_button = app.button("Exit")
    action = exit_button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    harness.expect(names, "Exit offers an action")
    action.doAction(0)
    harness.expect_equal(app.wait_exit(), 0, "the exit code")
    harness.expect_equal(app.settings(), None, "the settings file")


wayland.main(scenario)
