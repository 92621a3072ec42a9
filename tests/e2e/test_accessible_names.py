#!/usr/bin/python3
"""Every control a user can reach has an accessible name, and each name is
on the control the layout puts at that place: a screen reader finds the
buttons by their captions, the fields by their bodies, a "Step" button in
each weight field and the maker's name as a link."""

import harness

# Roles a user acts on; a control of one of these, or one that takes the
# focus, must have a name.
ACTIVE_ROLES = {"push button", "toggle button", "check box", "radio button", "text", "entry", "spin button",
                "combo box", "slider", "link", "menu item", "scroll bar"}

# Window places (left, top, width, height) from the layout.
WEIGHT_FIELDS = {
    "Sun": (1, 283, 92), "Mercury": (91, 223, 74), "Venus": (182, 211, 76), "Earth": (227, 178, 80),
    "Moon": (133, 83, 88), "Mars": (293, 138, 69), "Jupiter": (355, 112, 88), "Saturn": (248, 329, 82),
    "Uranus": (331, 272, 80), "Neptune": (375, 224, 86), "Pluto": (427, 177, 69),
}
RELATIVE_FIELD_TOPS = {
    "Sun": 39, "Mercury": 61, "Venus": 82, "Earth": 104, "Moon": 125, "Mars": 147, "Jupiter": 169,
    "Saturn": 190, "Uranus": 212, "Neptune": 233, "Pluto": 255,
}
BUTTONS = {
    "Adjust": (386, 391, 58, 19), "About": (386, 409, 58, 19), "Exit": (443, 391, 56, 37),
    "reset": (163 + 72, 21 + 283, 42, 16), "OK": (163 + 55, 21 + 308, 75, 25),
}


def reachable(app):
    found = []
    for obj in app.walk():
        if obj.getRoleName() in ACTIVE_ROLES or "focusable" in app.states(obj):
            found.append(obj)
    return found


def scenario(desktop, program):
    app = desktop.launch(program)
    app.click_on(app.button("Adjust"))  # its controls are reachable now too
    app.wait_focus("Sun relative weight")
    app.click_on(app.button("About"))  # for the place of the maker's link
    harness.wait_until(lambda: app.showing(app.find("Freeware")), "the about panel to show")

    controls = reachable(app)
    unnamed = [f"{o.getRoleName()} at {app.extents(o)}" for o in controls if not o.name.strip()]
    harness.expect_equal(unnamed, [], "controls without an accessible name")

    expected = {f"{b} weight": [(l, t, w, 19)] for b, (l, t, w) in WEIGHT_FIELDS.items()}
    expected.update({f"{b} relative weight": [(163 + 82, 21 + t, 46, 19)] for b, t in RELATIVE_FIELD_TOPS.items()})
    expected.update({name: [place] for name, place in BUTTONS.items()})
    # Each weight field's spin button: a square inside its border at its right end.
    expected["Step"] = sorted((l + w - 18, t + 1, 17, 17) for l, t, w in WEIGHT_FIELDS.values())
    named = {}
    for obj in controls:
        named.setdefault(obj.name, []).append((obj.getRoleName(), app.extents(obj)))
    harness.expect_equal(sorted(named), sorted([*expected, "Kestrova"]), "the names of the controls")
    for name, places in expected.items():
        harness.expect_equal(sorted(place for _, place in named[name]), places, f"where {name!r} lies in the window")
    harness.expect_equal({role for role, _ in named["Step"]}, {"push button"},
                         "the spin buttons' role")
    # The link's size follows its font; its place is the layout's.
    [(role, (x, y, _, _))] = named["Kestrova"]
    harness.expect_equal((role, x, y), ("link", 98 + 198, 85 + 64), "the maker's link and its place")
    action = app.find("Kestrova", roles=("link",)).queryAction()
    harness.expect_equal([action.getName(i) for i in range(action.nActions)], ["Press"], "the link's actions")


harness.main(scenario)
