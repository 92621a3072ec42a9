#!/usr/bin/python3
"""The program speaks the language a desktop chooses, one per script family
(Latin, Cyrillic, Chinese-Japanese-Korean, Arabic): with the adjust panel,
the about panel and an error report open, every name, description and text
on the accessibility bus is in that language (no English text that the
translation changes is left), each body's field is named in it, and the
report's message is the translated one with the settings value in place."""

import harness

# (what, the environment a desktop sets, the translation it must choose)
CASES = [
    ("Latin: German from LANG", {"LANG": "de_DE.UTF-8"}, "de"),
    ("Cyrillic: Ukrainian first in LANGUAGE", {"LANG": "ru_RU.UTF-8", "LANGUAGE": "uk:ru"}, "uk"),
    ("CJK: Japanese from LC_MESSAGES", {"LANG": "en_US.UTF-8", "LC_MESSAGES": "ja_JP.UTF-8"}, "ja"),
    ("Arabic from LC_ALL", {"LC_ALL": "ar_EG.UTF-8"}, "ar"),
]
LANGUAGE_VARIABLES = ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")


def everything_said(app):
    """Every name, description and text the program gives the bus."""
    said = set()
    for obj in app.walk():
        said.update(part for part in (obj.name, obj.description) if part)
        if obj.getRoleName() == "label":
            try:
                said.add(app.text_of(obj))
            except NotImplementedError:  # a label that offers no text of its own
                pass
    return said


def error_report(app):
    boxes = [w for w in app.windows() if w.getRoleName() in ("alert", "dialog")]
    return boxes[0] if boxes else None


def check(desktop, program, what, environment, language):
    texts = harness.translations(language)
    tr = lambda context, source: texts[(context, source)]  # noqa: E731
    for variable in LANGUAGE_VARIABLES:
        desktop.env.pop(variable, None)
    desktop.env.update(environment)
    app = desktop.launch(program, settings=b"[RelativeWeights]\nmars=red\n")
    # The Sun's field, which neither panel covers.
    sun = tr("MainWindow", "%1 weight").replace("%1", tr("Bodies", "Sun"))
    sun_relative = tr("AdjustPanel", "%1 relative weight").replace("%1", tr("Bodies", "Sun"))
    app.wait_focus(tr("MainWindow", "Exit"))
    app.key("ctrl+comma")
    app.wait_focus(sun_relative)
    app.key("F1")
    harness.wait_until(lambda: app.shown(tr("AboutPanel", "About Plenora")), f"{what}: the about panel")

    said = everything_said(app)
    english = {source for (context, source), translation in texts.items()
               if translation != source and "%" not in source}
    harness.expect_equal(sorted(english & said), [], f"{what}: English texts left")
    for (context, source), translation in texts.items():
        if context == "Bodies" and not source.endswith(":"):
            for form in ("%1 weight", "%1 relative weight"):
                owner = "MainWindow" if form == "%1 weight" else "AdjustPanel"
                name = tr(owner, form).replace("%1", translation)
                harness.expect(name in said, f"{what}: no field is named {name!r}")

    # A weight typed meets the settings value that is no number.
    app.click_on(app.field(sun))
    app.wait_focus(sun)
    app.type("1")
    box = harness.wait_until(lambda: error_report(app), f"{what}: the error report")
    # The translation ends the sentence; the value keeps its own direction.
    message = tr("Errors", "'%1' is not a valid floating point value").replace("%1", "\u2068red\u2069")
    labels = [o.name for o in app.walk(box) if o.getRoleName() == "label"]
    harness.expect_equal(labels, [message], f"{what}: the report's text")
    app.close()


def scenario(desktop, program):
    for what, environment, language in CASES:
        check(desktop, program, what, environment, language)


harness.main(scenario)
