#!/usr/bin/python3
""""About" shows the credits panel; a click on its picture hides it."""

import harness


def scenario(desktop, program):
    app = desktop.launch(program)
    harness.expect(not app.shown("Freeware"), "the about panel is hidden at start")

    app.click_on(app.button("About"))
    harness.wait_until(lambda: app.shown("Freeware"), "the about panel to show")
    freeware = app.find("Freeware")
    harness.expect_equal(app.focused(), "Exit", "the focus after showing the panel")

    # The photograph, in the upper left part of the panel and its picture.
    app.click_on(app.find("About Plenora", roles=("notification",)), at=(0.2, 0.2))
    harness.wait_until(lambda: not app.showing(freeware), "the about panel to hide")


harness.main(scenario)
