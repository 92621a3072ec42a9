#!/usr/bin/python3
"""A relative weight typed on the adjust panel and saved with OK lands in the
settings file, line for line, and the next change of a weight uses it."""

import harness

EXPECTED_FILE = (b"[RelativeWeights]\n"
                 b"sun=30\n"
                 b"mercury=0.284\n"
                 b"venus=0.907\n"
                 b"moon=0.166\n"
                 b"mars=0.38\n"
                 b"jupiter=2.34\n"
                 b"saturn=0.925\n"
                 b"uranus=0.795\n"
                 b"neptune=1.125\n"
                 b"pluto=0.041\n")


def scenario(desktop, program):
    app = desktop.launch(program)
    harness.expect(not app.shown("OK"), "the adjust panel is hidden at start")

    app.click_on(app.button("Adjust"))
    app.wait_focus("Sun relative weight")
    ok = app.button("OK")
    harness.expect_equal(app.text("Sun relative weight"), "27.072", "the Sun's relative weight at start")
    # The caret starts before the first character with nothing selected.
    app.key("Home")
    app.key("shift+End")
    app.type("30")
    app.wait_text("Sun relative weight", "30")
    harness.expect_equal(app.settings(), None, "the settings file before OK")

    app.click_on(ok)
    harness.wait_until(lambda: not app.showing(ok), "the adjust panel to close")
    harness.expect_equal(app.settings(), EXPECTED_FILE, "the settings file after OK")
    harness.expect_equal(app.text("Sun weight"), "0.0", "the Sun's weight right after OK")

    app.click_on(app.field("Earth weight"))
    app.wait_focus("Earth weight")
    app.key("ctrl+a")
    app.type("10")
    app.wait_text("Earth weight", "10")
    harness.expect_equal(app.text("Sun weight"), "300.0", "the Sun's weight from the saved 30")
    harness.expect_equal(app.text("Mercury weight"), "2.8", "Mercury's weight from its default")


harness.main(scenario)
