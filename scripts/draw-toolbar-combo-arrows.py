#!/usr/bin/env python3
"""Draws the drop-down arrows of the combo boxes in tool bars (16 x 6 PNG, like the
global combo-box arrows): light grey at rest, the accent orange while the list is open.

Run from the repository root after changing the drawing; the PNG files are committed."""
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..',
                   'src', 'libs', 'textpicture', 'resources', 'combBox')
WIDTH, HEIGHT = 16, 6
SAMPLES = 8
# A downward triangle: top edge from x 3 to 13, apex at the bottom centre.
TOP_LEFT, TOP_RIGHT, APEX = (3.0, 0.0), (13.0, 0.0), (8.0, 5.5)
COLOURS = {'toolBarComboBox_normal.png': (210, 210, 210),
           'toolBarComboBox_down.png': (226, 100, 12)}


def inside(x, y):
    (x0, y0), (x1, y1), (x2, y2) = TOP_LEFT, TOP_RIGHT, APEX

    def side(ax, ay, bx, by):
        return (bx - ax) * (y - ay) - (by - ay) * (x - ax)
    a, b, c = side(x0, y0, x1, y1), side(x1, y1, x2, y2), side(x2, y2, x0, y0)
    return (a >= 0 and b >= 0 and c >= 0) or (a <= 0 and b <= 0 and c <= 0)


def coverage(px, py):
    hits = 0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            hits += inside(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES)
    return hits / (SAMPLES * SAMPLES)


def png(rgb):
    rows = b''
    for y in range(HEIGHT):
        rows += b'\0' + b''.join(bytes(rgb) + bytes([round(255 * coverage(x, y))]) for x in range(WIDTH))

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
    header = struct.pack('>IIBBBBB', WIDTH, HEIGHT, 8, 6, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(rows, 9))
            + chunk(b'IEND', b''))


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, rgb in COLOURS.items():
        with open(os.path.join(OUT, name), 'wb') as f:
            f.write(png(rgb))


if __name__ == '__main__':
    main()
