#!/usr/bin/python3
"""The zip's program under Wine at Windows' display scales of 150 % and 200 %
(the DPI Windows sets, LogPixels 144 and 192): the window at that size, its
outer lines and every weight field's border whole (each line one colour, as
at 100 %), the 2x picture shown at 200 % (not the 1x one enlarged), and the
texts of the buttons and of the help line inside their places. One start per
scale, read from the screen's pixels as Windows has them.

Usage: display_scale.py ZIP SHELL_PROBE ASSETS WINEPREFIX
"""

import math
import os
import subprocess
import tempfile
from typing import NamedTuple

from desktop import BOXES, FIELD_HEIGHT, FIELDS, WINDOW_SIZE, Display, Failure, Image, Probe, Program, expect, \
    main, run_table, unpack_zip, wait_until, wine_environment

DESKTOP_KEY = r"HKCU\Control Panel\Desktop"
# Places in the window, in logical pixels: (left, top, width, height).
BUTTONS = {"Adjust": (386, 391, 58, 19), "About": (386, 409, 58, 19), "Exit": (443, 391, 56, 37)}
HELP_LINE = (2, 384, 383, 53)  # the bottom bar left of the buttons
DETAIL = (262, 282, 60, 40)  # a detailed part of the picture that no control covers


class Row(NamedTuple):
    name: str
    dpi: int
    scale: float


ROWS = [Row("150_percent", 144, 1.5), Row("200_percent", 192, 2.0)]


def device(value, scale):
    """A logical coordinate in device pixels, rounded as Qt rounds."""
    return math.floor(value * scale + 0.5)


def one_colour(image, points):
    return {image.at(x, y) for x, y in points}


def check_lines(image, scale):
    width, height = image.width, image.height
    # Top and left are drawn first: they stop one unit short of the far
    # corner, which the bottom and right lines take.
    sides = {
        "top": [(x, 0) for x in range(device(WINDOW_SIZE[0] - 1, scale))],
        "bottom": [(x, height - 1) for x in range(width)],
        "left": [(0, y) for y in range(device(WINDOW_SIZE[1] - 1, scale))],
        "right": [(width - 1, y) for y in range(height)],
    }
    for side, points in sides.items():
        colours = one_colour(image, points)
        expect(len(colours) == 1, f"the window's {side} line has {len(colours)} colours")

    for name, box in BOXES.items():
        higher = [b for b in BOXES.values() if b["stackingRank"] > box["stackingRank"]]

        def covered(x, y):
            return any(device(b["left"], scale) <= x < device(b["left"] + b["width"], scale) and
                       device(b["top"], scale) <= y < device(b["top"] + FIELD_HEIGHT, scale) for b in higher)

        def x(unit):
            return device(box["left"] + unit, scale)

        def y(unit):
            return device(box["top"] + unit, scale)

        w, h = box["width"], FIELD_HEIGHT
        bands = {
            "top": [(px, py) for px in range(x(0), x(w - 1)) for py in range(y(0), y(1))],
            "left": [(px, py) for px in range(x(0), x(1)) for py in range(y(0), y(h - 1))],
            "bottom": [(px, py) for px in range(x(0), x(w)) for py in range(y(h - 1), y(h))],
            "right": [(px, py) for px in range(x(w - 1), x(w)) for py in range(y(0), y(h))],
        }
        border = set()
        for side, points in bands.items():
            colours = one_colour(image, [p for p in points if not covered(*p)])
            if not colours:
                continue  # wholly under another field
            expect(len(colours) == 1, f"{name}'s {side} border has the colours {sorted(colours)}")
            border |= colours
        expect(len(border) == 1, f"{name}'s four borders differ: {sorted(border)}")
        inside = image.at(device(FIELDS[name][0], scale), y(h // 2))
        expect(inside not in border, f"{name}: no face inside its border ({inside})")


def check_texts_inside(image, scale):
    """Each text's ink lies inside its place with a clear pixel around it:
    ink on the edge of the place is a text cut off or running over."""
    places = dict(BUTTONS, help_line=HELP_LINE)
    for name, (left, top, width, height) in places.items():
        inset = 2 if name in BUTTONS else 0  # a button's bevel
        x0, y0 = device(left, scale) + inset * math.ceil(scale), device(top, scale) + inset * math.ceil(scale)
        x1, y1 = device(left + width, scale) - inset * math.ceil(scale), device(top + height, scale) - inset * math.ceil(scale)
        area = image.crop(x0, y0, x1 - x0, y1 - y0)
        counts = {}
        for i in range(0, len(area.pixels), 3):
            colour = area.pixels[i:i + 3]
            counts[colour] = counts.get(colour, 0) + 1
        face = max(counts, key=counts.get)
        ink = [(i // 3 % area.width, i // 3 // area.width) for i in range(0, len(area.pixels), 3)
               if sum(abs(a - b) for a, b in zip(area.pixels[i:i + 3], face)) > 96]
        expect(ink, f"{name}: no text to be seen")
        xs, ys = [p[0] for p in ink], [p[1] for p in ink]
        expect(min(xs) > 0 and min(ys) > 0 and max(xs) < area.width - 1 and max(ys) < area.height - 1,
               f"{name}: the text reaches the edge of its place ({min(xs)}..{max(xs)} x {min(ys)}..{max(ys)} "
               f"in {area.width} x {area.height})")


def decoded(path, work):
    out = os.path.join(work, os.path.basename(path) + ".ppm")
    with open(out, "wb") as stream:
        subprocess.run(["djpeg", "-pnm", path], stdout=stream, check=True, timeout=60)
    return Image.read_ppm(out)


def difference(image, reference, pick):
    total = 0
    for y in range(image.height):
        for x in range(image.width):
            total += sum(abs(a - b) for a, b in zip(image.at(x, y), reference.at(*pick(x, y))))
    return total / (image.width * image.height * 3)


def check_picture(image, assets, work):
    left, top, width, height = DETAIL
    shown = image.crop(2 * left, 2 * top, 2 * width, 2 * height)
    # The picture lies at (1, 1) in the window.
    dense = decoded(os.path.join(assets, "main@2x.jpg"), work)
    plain = decoded(os.path.join(assets, "main.jpg"), work)
    to_dense = difference(shown, dense, lambda x, y: (x + 2 * (left - 1), y + 2 * (top - 1)))
    to_plain = difference(shown, plain, lambda x, y: ((x + 2 * (left - 1)) // 2, (y + 2 * (top - 1)) // 2))
    expect(to_dense < 1.0 and to_plain > to_dense + 3.0,
           f"the 2x picture: off by {to_dense:.2f} from it, {to_plain:.2f} from the 1x one enlarged")


def scenario(zip_path, probe_exe, assets, prefix):
    with tempfile.TemporaryDirectory() as work, Display(wine_environment(prefix)) as display:
        exe = unpack_zip(zip_path, work)
        probe = Probe(display, probe_exe)

        def check(row):
            display.wine("reg", "add", DESKTOP_KEY, "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(row.dpi), "/f")
            program = Program(display, exe, scale=row.scale)
            try:
                wait_until(lambda: program.field_text(*FIELDS["Moon"]) == "0.0", "the Moon field to answer")
                x, y, width, height = program.geometry()
                wanted = tuple(device(v, row.scale) for v in WINDOW_SIZE)
                expect(abs(width - wanted[0]) <= 1 and abs(height - wanted[1]) <= 1,
                       f"the window is {width} x {height}, not {wanted[0]} x {wanted[1]}")
                image = probe.capture(x, y, width, height, os.path.join(work, f"{row.name}.ppm"))
                check_lines(image, row.scale)
                check_texts_inside(image, row.scale)
                if row.scale == 2.0:
                    check_picture(image, assets, work)
                program.quit()
            except Failure:
                keep = os.environ.get("PLENORA_E2E_KEEP")
                if keep:
                    os.makedirs(keep, exist_ok=True)
                    for name in os.listdir(work):
                        if name.endswith(".ppm"):
                            os.replace(os.path.join(work, name), os.path.join(keep, name))
                raise
            finally:
                program.kill()

        try:
            run_table(ROWS, check)
        finally:
            display.wine("reg", "delete", DESKTOP_KEY, "/v", "LogPixels", "/f")


if __name__ == "__main__":
    main(scenario)
