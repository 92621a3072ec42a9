#!/usr/bin/python3
"""Dragging the picture moves the window by the pointer's travel, once, at
the release."""

import harness

GRAB = (300, 40)  # on the picture, clear of every control
BY = (120, 80)


def scenario(desktop, program):
    app = desktop.launch(program)
    before = app.position()

    def held():
        app.focused()  # a round trip: the program has taken the moves by now
        harness.expect_equal(app.position(), before, "the window's place while the button is held")

    app.drag(GRAB, BY, while_held=held)
    expected = (before[0] + BY[0], before[1] + BY[1])
    try:
        harness.wait_until(lambda: app.position() == expected, f"the window at {expected}")
    except harness.Failure as failure:
        raise harness.Failure(f"{failure}; it is at {app.position()}, it was at {before}")

    # Dragging back by the opposite travel puts it where it began.
    app.drag(GRAB, (-BY[0], -BY[1]))
    harness.wait_until(lambda: app.position() == before, f"the window back at {before}")


harness.main(scenario)
