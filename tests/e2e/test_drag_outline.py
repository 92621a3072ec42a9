#!/usr/bin/python3
"""What the screen shows while the picture is dragged: a one-pixel border of
the window's size at the pointer's travel, its pixels black and white in
turn, white where the distance from its top left corner (across plus down)
is even, black where it is odd; every other pixel of the screen as it was before the press, the
window's own included, wherever the outline has been on the way."""

import harness
from Xlib import X, display as xdisplay

GRAB = (300, 40)  # on the picture, clear of every control
BLACK = b"\x00\x00\x00"
WHITE = b"\xff\xff\xff"
# Where the outline is looked at, as the pointer's travel from the grabbed
# point: on the window's own edge, then crossing the window, then clear of it
# over the bare screen, then back across the window.
STOPS = [(0, 0), (37, 21), (-120, 240), (450, 300), (1, -1), (-3, 2)]


class Screen:
    def __init__(self, name):
        self.disp = xdisplay.Display(name)
        self.root = self.disp.screen().root
        geometry = self.root.get_geometry()
        self.width, self.height = geometry.width, geometry.height

    def rows(self):
        """The screen's pixels, one bytes object of BGR triples per row."""
        image = self.root.get_image(0, 0, self.width, self.height, X.ZPixmap, 0xFFFFFFFF)
        data = image.data
        stride = len(data) // self.height
        bpp = stride // self.width
        out = []
        for y in range(self.height):
            row = data[y * stride:y * stride + self.width * bpp]
            rgb = bytearray(3 * self.width)
            for channel in range(3):
                rgb[channel::3] = row[channel::bpp]
            out.append(bytes(rgb))
        return out


def dots(length, phase):
    """A run of the outline's pixels, white first where phase is even."""
    pair = WHITE + BLACK if phase % 2 == 0 else BLACK + WHITE
    return (pair * (length // 2 + 1))[:3 * length]


def expected_rows(before, rect, width):
    """`before` with the outline `rect` (x, y, w, h) laid over it, clipped to the screen."""
    x0, y0, w, h = rect
    rows = list(before)
    for y in range(max(y0, 0), min(y0 + h, len(rows))):
        row = bytearray(rows[y])

        def put(x, length):
            # The run's pixels from column x, clipped to the screen.
            start, end = max(x, 0), min(x + length, width)
            if start < end:
                run = dots(end - start, (start - x0) + (y - y0))
                row[3 * start:3 * end] = run

        if y in (y0, y0 + h - 1):
            put(x0, w)
        else:
            put(x0, 1)
            put(x0 + w - 1, 1)
        rows[y] = bytes(row)
    return rows


def first_difference(actual, expected):
    for y, (a, e) in enumerate(zip(actual, expected)):
        if a != e:
            x = next(i for i in range(0, len(a), 3) if a[i:i + 3] != e[i:i + 3]) // 3
            return f"first at ({x}, {y}): {a[3 * x:3 * x + 3].hex()} where {e[3 * x:3 * x + 3].hex()} was expected"
    return None


def scenario(desktop, program):
    app = desktop.launch(program)
    screen = Screen(desktop.display)
    x, y, w, h = app._geometry(app.window)
    app.focused()
    # The screen as it stands before the press, settled.
    before = harness.wait_until(lambda: (lambda a, b: a == b and a)(screen.rows(), screen.rows()),
                                "a still screen")
    sx, sy = x + GRAB[0], y + GRAB[1]
    desktop.xdotool("mousemove", sx, sy)
    desktop.xdotool("mousedown", 1)
    try:
        for dx, dy in STOPS:
            desktop.xdotool("mousemove", sx + dx, sy + dy)
            expected = expected_rows(before, (x + dx, y + dy, w, h), screen.width)
            last = [None]

            def shown():
                last[0] = screen.rows()
                return last[0] == expected

            try:
                harness.wait_until(shown, f"the outline at the travel ({dx}, {dy})", timeout=10)
            except harness.Failure as failure:
                raise harness.Failure(f"{failure}: {first_difference(last[0], expected)}")
    finally:
        desktop.xdotool("mouseup", 1)
    dx, dy = STOPS[-1]
    harness.wait_until(lambda: app.position() == (x + dx, y + dy), f"the window at {(x + dx, y + dy)}")


harness.main(scenario)
