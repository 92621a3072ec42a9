#!/usr/bin/python3
"""With Arabic chosen, a failed save's report keeps the path whole: the
message reads the translated sentence with the settings file's path set in
an isolate of its own, so its '/' stays at its start among the Arabic words;
and the adjust panel shows each caption right of its field."""

import os

import harness

FSI, PDI = "\u2068", "\u2069"


def scenario(desktop, program):
    texts = harness.translations("ar")
    tr = lambda context, source: texts[(context, source)]  # noqa: E731
    for variable in ("LANGUAGE", "LC_MESSAGES", "LANG"):
        desktop.env.pop(variable, None)
    desktop.env["LC_ALL"] = "ar_EG.UTF-8"
    app = desktop.launch(program)
    # A folder where the file belongs: the save cannot write it.
    os.mkdir(app.settings_path)

    sun = tr("AdjustPanel", "%1 relative weight").replace("%1", tr("Bodies", "Sun"))
    app.wait_focus(tr("MainWindow", "Exit"))
    app.key("ctrl+comma")
    app.wait_focus(sun)
    caption = app.find(tr("Bodies", "Sun:"), roles=("label",))
    caption_x, _, _, _ = app.extents(caption)
    field_x, _, field_width, _ = app.extents(app.field(sun))
    harness.expect(caption_x >= field_x + field_width,
                   f"the Sun's caption at x={caption_x} lies right of its field ({field_x}..{field_x + field_width})")

    app.click_on(app.button(tr("AdjustPanel", "OK")))
    box = harness.wait_until(lambda: [w for w in app.windows() if w.getRoleName() in ("alert", "dialog")],
                             "the error report")[0]
    labels = [o.name for o in app.walk(box) if o.getRoleName() == "label"]
    message = tr("Errors", "Unable to write to %1").replace("%1", FSI + app.settings_path + PDI)
    harness.expect_equal(labels, [message], "the report's text")
    harness.expect(FSI + app.settings_path + PDI in labels[0], "the path whole in its own isolate")
    app.close()


harness.main(scenario)
