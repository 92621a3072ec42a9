#!/usr/bin/python3
""""About" shows the credits panel; a click on its picture hides it."""

import harness


def scenario(desktop, program):
    app = desktop.launch(program)
    freeware = app.find("Freeware")
    harness.expect(not app.showing(freeware), "the about panel is hidden at start")

    app.click(414, 418)  # "About"
    harness.wait_until(lambda: app.showing(freeware), "the about panel to show")
    harness.expect_equal(app.focused(), "Exit", "the focus after showing the panel")

    app.click(98 + 60, 85 + 40)  # the photograph on the panel's picture
    harness.wait_until(lambda: not app.showing(freeware), "the about panel to hide")


harness.main(scenario)
