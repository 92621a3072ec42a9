#!/usr/bin/python3
"""On sway, started as sway starts programs (WAYLAND_DISPLAY and, for
Xwayland, DISPLAY both set), the program runs as a Wayland program under
its desktop entry's app id. With the compositor's own pointer and keyboard:
typing into the Moon reaches every other field; a drag of the picture is
sway's move, so the window lands where the pointer's travel takes it and
stays there; Adjust then OK saves. At output scale 2 the picture is the
dense one, not the 1x picture blown up."""

import os
import subprocess

import harness
import sway

GRAB = (300, 40)  # on the picture, clear of every control
BY = (120, 80)

# The Moon typed 100, through Earth's relative weights.
EXPECTED = {
    "Sun": "16308.2", "Mercury": "171.1", "Venus": "546.4", "Earth": "602.4", "Mars": "228.9",
    "Jupiter": "1409.6", "Saturn": "557.2", "Uranus": "478.9", "Neptune": "677.7", "Pluto": "24.7",
}

# A part of the picture full of detail (Jupiter and its rings), in the
# window's logical pixels; the picture starts at (1, 1).
DETAIL = (340, 35, 100, 60)


def check_window(desktop, app):
    node = app.node()
    harness.expect_equal((node["shell"], node["app_id"]), ("xdg_shell", sway.APP_ID),
                         "the window's kind and app id in sway's tree")


def check_typing(app):
    app.click_on(app.field("Moon weight"))
    app.wait_focus("Moon weight")
    app.key("ctrl+a")
    app.type("100")
    app.wait_text("Moon weight", "100")
    shown = {body: app.text(f"{body} weight") for body in EXPECTED}
    harness.expect_equal(shown, EXPECTED, "the other weights")


def check_drag(desktop, app):
    before = app.position()
    app.drag(GRAB, BY)
    expected = (before[0] + BY[0], before[1] + BY[1])
    try:
        harness.wait_until(lambda: app.position() == expected, f"the window at {expected}")
    except harness.Failure as failure:
        raise harness.Failure(f"{failure}; it is at {app.position()}, it was at {before}")
    # A round trip through the program and one through sway: a window put
    # back after the move would be back by now.
    app.focused()
    desktop.swaymsg("-t", "get_version")
    harness.expect_equal(app.position(), expected, "the window's place after the drag")


def check_save(app):
    app.click_on(app.button("Adjust"))
    ok = app.button("OK")
    harness.wait_until(lambda: app.showing(ok), "the adjust panel")
    app.click_on(ok)
    harness.wait_until(lambda: (app.settings() or b"").endswith(b"pluto=0.041\n"), "the settings saved")


def decode_jpeg(path):
    out = subprocess.run(["djpeg", "-pnm", path], capture_output=True, check=True, timeout=harness.DEADLINE)
    return sway.read_ppm(out.stdout)


def difference(shot, reference, origin, scale, doubled=False):
    """Mean difference per colour of the shot's pixels from the reference
    picture's (each picture pixel repeated scale times when doubled)."""
    _, _, rows = shot
    _, _, picture = reference
    total = count = 0
    for y, row in enumerate(rows):
        for x in range(len(row) // 3):
            px, py = origin[0] + x, origin[1] + y
            if doubled:
                px, py = px // scale, py // scale
            source = picture[py][px * 3:px * 3 + 3]
            total += sum(abs(a - b) for a, b in zip(row[x * 3:x * 3 + 3], source))
            count += 3
    return total / count


def check_dense_picture(desktop, program):
    desktop.set_scale(2)
    app = desktop.launch(program)
    x0, y0 = app.position()
    shot = desktop.screenshot((x0 + DETAIL[0], y0 + DETAIL[1], DETAIL[2], DETAIL[3]), 2)
    harness.expect_equal(shot[:2], (DETAIL[2] * 2, DETAIL[3] * 2), "the shot's size in device pixels")
    assets = sway.ASSETS
    # Picture pixels of the shot's top left corner, at 2x.
    origin = ((DETAIL[0] - 1) * 2, (DETAIL[1] - 1) * 2)
    dense = difference(shot, decode_jpeg(os.path.join(assets, "main@2x.jpg")), origin, 2)
    blown_up = difference(shot, decode_jpeg(os.path.join(assets, "main.jpg")), origin, 2, doubled=True)
    print(f"scale 2: mean difference {dense:.2f} from the dense picture, {blown_up:.2f} from the 1x one blown up")
    harness.expect(dense < 4 and dense * 2 < blown_up,
                   f"the dense picture at scale 2 (difference {dense:.2f}; from the 1x one blown up {blown_up:.2f})")
    app.click_on(app.button("Exit"))
    harness.expect_equal(app.wait_exit(), 0, "the exit code")


def scenario(desktop, program):
    harness.expect(desktop.env.get("DISPLAY") and desktop.env.get("WAYLAND_DISPLAY"),
                   "sway gives its programs both DISPLAY and WAYLAND_DISPLAY")
    app = desktop.launch(program)
    check_window(desktop, app)
    check_typing(app)
    check_drag(desktop, app)
    check_save(app)
    app.click_on(app.button("Exit"))
    harness.expect_equal(app.wait_exit(), 0, "the exit code")
    check_dense_picture(desktop, program)


sway.main(scenario)
