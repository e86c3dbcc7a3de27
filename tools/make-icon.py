#!/usr/bin/env python3
"""Draws Hushvale's icon, a crescent moon over a muted speaker, and writes it
as a Windows .ico with 16, 32 and 48 pixel images in 32-bit colour with alpha.

    tools/make-icon.py [OUTPUT]     (default: src/app/res/Hushvale.ico)
"""
import os
import struct
import sys

SIZES = (16, 32, 48)
SUPERSAMPLING = 8

MOON = (242, 209, 107)
SPEAKER = (84, 96, 112)
CROSS = (192, 80, 77)


def in_circle(x, y, cx, cy, r):
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def in_polygon(x, y, points):
    inside = False
    j = len(points) - 1
    for i, (xi, yi) in enumerate(points):
        xj, yj = points[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def near_segment(x, y, ax, ay, bx, by, half_width):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    px, py = ax + t * dx, ay + t * dy
    return (x - px) ** 2 + (y - py) ** 2 <= half_width * half_width


# Each shape is a test of a point of the unit square (y grows downwards),
# painted in order, later shapes over earlier ones.
def moon(x, y):
    return in_circle(x, y, 0.68, 0.30, 0.27) and not in_circle(x, y, 0.81, 0.21, 0.23)


CONE = ((0.08, 0.58), (0.22, 0.58), (0.42, 0.40), (0.42, 0.98), (0.22, 0.80), (0.08, 0.80))


def speaker(x, y):
    return in_polygon(x, y, CONE)


def cross(x, y):
    return near_segment(x, y, 0.56, 0.58, 0.86, 0.88, 0.055) or near_segment(
        x, y, 0.56, 0.88, 0.86, 0.58, 0.055)


SHAPES = ((moon, MOON), (speaker, SPEAKER), (cross, CROSS))


def draw(size):
    """Rows top to bottom of (r, g, b, a) pixels, straight (not premultiplied)."""
    rows = []
    n = SUPERSAMPLING
    for py in range(size):
        row = []
        for px in range(size):
            r = g = b = a = 0.0  # premultiplied while compositing
            for sy in range(n):
                for sx in range(n):
                    x = (px + (sx + 0.5) / n) / size
                    y = (py + (sy + 0.5) / n) / size
                    cr = cg = cb = ca = 0.0
                    for test, colour in SHAPES:
                        if test(x, y):
                            cr, cg, cb, ca = colour[0], colour[1], colour[2], 1.0
                    r += cr * ca
                    g += cg * ca
                    b += cb * ca
                    a += ca
            samples = n * n
            if a == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append((round(r / a), round(g / a), round(b / a), round(255 * a / samples)))
        rows.append(row)
    return rows


def icon_image(size):
    rows = draw(size)
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = bytearray()
    for row in reversed(rows):
        for r, g, b, a in row:
            colour += bytes((b, g, r, a))
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(rows):
        line = bytearray(mask_stride)
        for x, pixel in enumerate(row):
            if pixel[3] == 0:
                line[x // 8] |= 0x80 >> (x % 8)
        mask += line
    return header + colour + mask


def icon_file():
    images = [icon_image(size) for size in SIZES]
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for size, image in zip(SIZES, images):
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    for image in images:
        out += image
    return bytes(out)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.join(here, "..", "src", "app", "res", "Hushvale.ico")
    target = sys.argv[1] if len(sys.argv) > 1 else default
    with open(target, "wb") as f:
        f.write(icon_file())


if __name__ == "__main__":
    main()
