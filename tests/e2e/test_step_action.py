#!/usr/bin/python3
"""A screen reader's "Step up" on the Moon's spin button steps the Moon to
0.1 and gives every other body's weight through Earth, as a click on the
button's upper half does; the focus stays where it was."""

import harness

# The Moon at 0.1: Earth shows 0.1 / 0.166, rounded, and the rest follow it.
EXPECTED = {
    "Sun": "16.2", "Mercury": "0.2", "Venus": "0.5", "Earth": "0.6", "Mars": "0.2",
    "Jupiter": "1.4", "Saturn": "0.6", "Uranus": "0.5", "Neptune": "0.7", "Pluto": "0.0",
}


def scenario(desktop, program):
    app = desktop.launch(program)
    app.wait_focus("Exit")
    moon = app.field("Moon weight")
    step = app.find("Step", roles=("push button",), root=moon)
    action = step.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    harness.expect_equal(names, ["Step up", "Step down"], "the spin button's actions")

    action.doAction(names.index("Step up"))
    # The program answers in order: once the Moon reads 0.1 the pass is done.
    app.wait_text("Moon weight", "0.1")
    shown = {body: app.text(f"{body} weight") for body in EXPECTED}
    harness.expect_equal(shown, EXPECTED, "the other weights")
    harness.expect_equal(app.focused(), "Exit", "the focus after the step")


harness.main(scenario)
