#!/usr/bin/python3
"""A relative weight in the settings file that is not a number: a change of
a weight shows the error report, Enter dismisses it, and the program goes
on, failing the same way at the next change."""

import harness

MESSAGE = "'red' is not a valid floating point value."


def error_report(app):
    boxes = [w for w in app.windows() if w.getRoleName() in ("alert", "dialog")]
    if len(boxes) > 1:
        raise harness.Failure(f"{len(boxes)} error reports are open at once")
    return boxes[0] if boxes else None


def expect_report_and_dismiss(app):
    box = harness.wait_until(lambda: error_report(app), "the error report")
    harness.expect_equal(box.name, "Plenora", "the report's caption on the accessibility bus")
    titles = [app.desktop.xdotool("getwindowname", wid).strip()
              for wid in app.desktop.xdotool("search", "--onlyvisible", "--pid", app.process.pid).split()
              if wid != app.window]
    harness.expect_equal(titles, ["Plenora"], "the report's window title")
    labels = [o.name for o in app.walk(box) if o.getRoleName() == "label"]
    harness.expect_equal(labels, [MESSAGE], "the report's text")
    app.wait_focus("OK")
    app.key("Return")
    harness.wait_until(lambda: error_report(app) is None, "the error report to close")


def scenario(desktop, program):
    app = desktop.launch(program, settings=b"[RelativeWeights]\nmars=red\n")
    app.click_on(app.field("Moon weight"))
    app.wait_focus("Moon weight")
    app.key("ctrl+a")
    app.type("1")
    expect_report_and_dismiss(app)
    # The pass set Earth and the bodies before Mars, then stopped at Mars.
    shown = {body: app.text(f"{body} weight") for body in ("Moon", "Earth", "Sun", "Venus", "Mars", "Pluto")}
    harness.expect_equal(shown, {"Moon": "1", "Earth": "6.0", "Sun": "162.4", "Venus": "5.4", "Mars": "0.0",
                                 "Pluto": "0.0"}, "the weights after the first report")

    # The next keystroke propagates again and meets the same value.
    app.wait_focus("Moon weight")
    app.type("2")
    expect_report_and_dismiss(app)
    shown = {body: app.text(f"{body} weight") for body in ("Moon", "Earth", "Sun", "Mars")}
    harness.expect_equal(shown, {"Moon": "12", "Earth": "72.3", "Sun": "1957.3", "Mars": "0.0"},
                         "the weights after the second report")
    harness.expect(app.running(), "the program is still running")


harness.main(scenario)
