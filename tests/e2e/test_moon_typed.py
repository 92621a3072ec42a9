#!/usr/bin/python3
"""The Moon field typed 100 gives every other body's weight through Earth,
and the Moon keeps the text as typed."""

import harness

EXPECTED = {
    "Sun": "16308.2", "Mercury": "171.1", "Venus": "546.4", "Earth": "602.4", "Mars": "228.9",
    "Jupiter": "1409.6", "Saturn": "557.2", "Uranus": "478.9", "Neptune": "677.7", "Pluto": "24.7",
}


def scenario(desktop, program):
    app = desktop.launch(program)
    app.click_on(app.field("Moon weight"))
    app.wait_focus("Moon weight")
    app.key("ctrl+a")
    app.type("100")
    # The program answers in order: once the Moon reads 100 the pass is done.
    app.wait_text("Moon weight", "100")
    shown = {body: app.text(f"{body} weight") for body in EXPECTED}
    harness.expect_equal(shown, EXPECTED, "the other weights")
    harness.expect_equal(app.text("Moon weight"), "100", "the Moon's text")


harness.main(scenario)
