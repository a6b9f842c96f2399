#!/usr/bin/env python3
"""Draws the Orvan logo: a 115 x 50 RGBA PNG, the round symbol in the left 50 x 50
square (the window icon is cut from it) and the dark word mark ORVAN to its right.

Standard library only, so the asset can be rebuilt anywhere:
    scripts/make_logo.py [resources/orvan_logo.png]
    scripts/make_logo.py --icons [resources/icons]   # the symbol alone, hicolor sizes
Shapes are tested on a 6 x 6 sub-pixel grid for smooth edges.
"""

import math
import struct
import sys
import zlib

WIDTH, HEIGHT = 115, 50
SUB = 6

ORANGE = (0xF2, 0x8C, 0x28)
GREY = (0x9A, 0xA4, 0xA8)
DARK_GREY = (0x5E, 0x6A, 0x6E)
INK = (0x1E, 0x27, 0x2B)  # the word mark

# ---------------------------------------------------------------- the symbol
CX, CY = 25.0, 25.0


def symbol(x, y):
    dx, dy = x - CX, y - CY
    r = math.hypot(dx, dy)
    ang = (math.degrees(math.atan2(dy, dx)) + 360.0) % 360.0
    # Outer ring of six segments, orange and grey by turns, with small gaps; the
    # segments are twisted a little to suggest a screw flight.
    if 14.5 <= r <= 23.5:
        twist = (23.5 - r) * 2.2
        a = (ang + twist) % 360.0
        seg = int(a // 60.0)
        if 4.0 <= a - seg * 60.0 <= 56.0:
            return ORANGE if seg % 2 == 0 else GREY
        return None
    # Hub: grey disc with an orange centre.
    if r <= 4.2:
        return ORANGE
    if 6.0 <= r <= 11.5:
        return DARK_GREY
    return None


# ---------------------------------------------------------------- the word mark
CAP = 20.0  # cap height
TOP = (HEIGHT - CAP) / 2.0
STROKE = 3.6
LETTER_W = 10.2
GAP = 1.9
LEFT = 54.0


def seg_dist(px, py, ax, ay, bx, by):
    vx, vy = bx - ax, by - ay
    t = ((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy)
    t = max(0.0, min(1.0, t))
    return math.hypot(px - (ax + t * vx), py - (ay + t * vy))


def stroke(px, py, *pts):
    h = STROKE / 2.0
    return any(
        seg_dist(px, py, *pts[i], *pts[i + 1]) <= h for i in range(len(pts) - 1))


def letter_o(x, y, w):
    # Between the outer ellipse and an inner one a stroke width smaller.
    a, b = w / 2.0, CAP / 2.0
    outer = ((x - a) / a) ** 2 + ((y - b) / b) ** 2 <= 1.0
    ia, ib = a - STROKE, b - STROKE
    inner = ((x - a) / ia) ** 2 + ((y - b) / ib) ** 2 < 1.0
    return outer and not inner


def letter_r(x, y, w):
    h = STROKE / 2.0
    mid = CAP * 0.54
    bowl_r = (mid - h) / 2.0  # radius of the bowl's centre line
    bx = w - h - bowl_r
    by = h + bowl_r
    if stroke(x, y, (h, 0), (h, CAP)):
        return True
    if stroke(x, y, (h, h), (bx, h)) or stroke(x, y, (h, mid - h), (bx, mid - h)):
        return True
    if x >= bx and abs(math.hypot(x - bx, y - by) - bowl_r) <= h:
        return True
    return stroke(x, y, (bx - 1.0, mid - h), (w - h, CAP + h))


def letter_v(x, y, w):
    return stroke(x, y, (STROKE * 0.4, -STROKE), (w / 2.0, CAP), (w - STROKE * 0.4, -STROKE))


def letter_a(x, y, w):
    if stroke(x, y, (STROKE * 0.4, CAP + STROKE), (w / 2.0, 0.0), (w - STROKE * 0.4, CAP + STROKE)):
        return True
    return stroke(x, y, (w * 0.24, CAP * 0.68), (w * 0.76, CAP * 0.68))


def letter_n(x, y, w):
    h = STROKE / 2.0
    return stroke(x, y, (h, 0), (h, CAP)) or stroke(x, y, (w - h, 0), (w - h, CAP)) or stroke(
        x, y, (h, -h), (w - h, CAP + h))


LETTERS = [letter_o, letter_r, letter_v, letter_a, letter_n]


def word_mark(x, y):
    ly = y - TOP
    if ly < 0.0 or ly > CAP:
        return None  # flat tops and bottoms
    for i, fn in enumerate(LETTERS):
        lx = x - (LEFT + i * (LETTER_W + GAP))
        if -STROKE <= lx <= LETTER_W + STROKE and 0.0 <= lx <= LETTER_W and fn(lx, ly, LETTER_W):
            return INK
    return None


# ---------------------------------------------------------------- rendering
def sample(colour_at, px, py):
    # One pixel: the covered sub-samples' mean colour, their share as alpha.
    r = g = b = a = 0.0
    n = SUB * SUB
    for sy in range(SUB):
        for sx in range(SUB):
            c = colour_at(px + (sx + 0.5) / SUB, py + (sy + 0.5) / SUB)
            if c:
                r += c[0]
                g += c[1]
                b += c[2]
                a += 1.0
    if a == 0.0:
        return (0, 0, 0, 0)
    # Straight (not premultiplied) colour: the mean of the covered samples.
    return (round(r / a), round(g / a), round(b / a), round(255.0 * a / n))


def logo_colour(x, y):
    return symbol(x, y) if x < 50.0 else word_mark(x, y)


def pixel(px, py):
    return sample(logo_colour, px, py)


def png(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in rows)
    ihdr = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA, not interlaced
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)


def icon_pixel(px, py, size):
    # The 50 x 50 symbol square drawn at `size` pixels.
    scale = 50.0 / size
    return sample(lambda x, y: symbol(x * scale, y * scale), px, py)


def icons(folder):
    import os
    for size in ICON_SIZES:
        target = os.path.join(folder, "hicolor", f"{size}x{size}", "apps")
        os.makedirs(target, exist_ok=True)
        rows = [[icon_pixel(x, y, size) for x in range(size)] for y in range(size)]
        with open(os.path.join(target, "orvan.png"), "wb") as f:
            f.write(png(size, size, rows))


def main():
    if len(sys.argv) > 1 and sys.argv[1] == "--icons":
        icons(sys.argv[2] if len(sys.argv) > 2 else "resources/icons")
        return
    out = sys.argv[1] if len(sys.argv) > 1 else "resources/orvan_logo.png"
    rows = [[pixel(x, y) for x in range(WIDTH)] for y in range(HEIGHT)]
    with open(out, "wb") as f:
        f.write(png(WIDTH, HEIGHT, rows))


if __name__ == "__main__":
    main()
