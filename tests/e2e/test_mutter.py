#!/usr/bin/python3
"""On mutter, started as GNOME starts programs (WAYLAND_DISPLAY and, for
Xwayland, DISPLAY both set), the program runs as a Wayland program: its
window is active, and Xwayland has none of it. A weight set through the
text interface reaches every other field, the adjust panel's OK saves, and
Exit's action ends the program with exit code 0."""

import harness
import mutter

# The Moon set to 100, through Earth's relative weights.
EXPECTED = {
    "Sun": "16308.2", "Mercury": "171.1", "Venus": "546.4", "Earth": "602.4", "Mars": "228.9",
    "Jupiter": "1409.6", "Saturn": "557.2", "Uranus": "478.9", "Neptune": "677.7", "Pluto": "24.7",
}


def press(app, name):
    action = app.button(name).queryAction()
    harness.expect(action.nActions > 0, f"{name} offers an action")
    action.doAction(0)


def scenario(desktop, program):
    harness.expect(desktop.env.get("DISPLAY") and desktop.env.get("WAYLAND_DISPLAY"),
                   "mutter gives its programs both DISPLAY and WAYLAND_DISPLAY")
    app = desktop.launch(program)
    code, _ = desktop.xdotool("getdisplaygeometry")
    harness.expect_equal(code, 0, "Xwayland answering on DISPLAY")
    _, windows = desktop.xdotool("search", "--pid", app.process.pid)
    harness.expect_equal(windows.split(), [], "the program's windows on Xwayland")

    moon = app.field("Moon weight")
    harness.expect(moon.queryEditableText().setTextContents("100"), "the Moon field took the text")
    app.wait_text("Moon weight", "100")
    shown = {body: app.text(f"{body} weight") for body in EXPECTED}
    harness.expect_equal(shown, EXPECTED, "the other weights")

    press(app, "Adjust")
    harness.wait_until(lambda: app.showing(app.button("OK")), "the adjust panel")
    press(app, "OK")
    harness.wait_until(lambda: (app.settings() or b"").endswith(b"pluto=0.041\n"), "the settings saved")
    press(app, "Exit")
    harness.expect_equal(app.wait_exit(), 0, "the exit code")


mutter.main(scenario)
