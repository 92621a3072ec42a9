#!/usr/bin/env python3
"""Assembles the program's Windows icon from the committed PNG sizes.

Usage: make_ico.py OUT.ico SIZE=PNG...

Each size is stored as its PNG, as Windows takes icon images from Vista on;
the directory names each image's size (0 for 256) so the shell picks the
right one for each place (16 px in lists, 32 and 48 px on the desktop, 256 px
in large views).
"""
import struct
import sys


def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise SystemExit("not a PNG")
    return struct.unpack(">II", data[16:24])


def main(argv):
    if len(argv) < 3:
        raise SystemExit(__doc__)
    images = []
    for arg in argv[2:]:
        size, _, path = arg.partition("=")
        with open(path, "rb") as f:
            data = f.read()
        width, height = png_size(data)
        if (width, height) != (int(size), int(size)):
            raise SystemExit(f"{path} is {width}x{height}, not {size} px")
        images.append((width, data))
    images.sort()
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for width, data in images:
        side = 0 if width >= 256 else width
        out += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    for _, data in images:
        out += data
    with open(argv[1], "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main(sys.argv)
