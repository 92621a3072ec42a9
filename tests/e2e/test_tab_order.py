#!/usr/bin/python3
"""The focus starts on Exit; Tab walks the weight fields in body order and
comes back to Exit; Shift+Tab goes the other way."""

import harness

CYCLE = [f"{body} weight" for body in harness.BODIES] + ["Exit"]


def step(app, key, expected):
    before = app.focused()
    app.key(key)
    now = harness.wait_until(lambda: (lambda f: f != before and f)(app.focused()),
                             f"the focus to leave {before!r} after {key}")
    harness.expect_equal(now, expected, f"the focus after {key} from {before!r}")


def scenario(desktop, program):
    app = desktop.launch(program)
    app.wait_focus("Exit")
    for name in CYCLE:
        step(app, "Tab", name)
    step(app, "shift+Tab", "Pluto weight")
    step(app, "shift+Tab", "Neptune weight")
    step(app, "Tab", "Pluto weight")


harness.main(scenario)
