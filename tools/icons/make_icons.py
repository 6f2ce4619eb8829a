#!/usr/bin/env python3
"""Draws the language icon and the main window's area-button pictures.

Usage: make_icons.py [repository root]   (default: two folders above this file)
Writes data/1.ico (16, 32 and 48 pixels) and data/pictures/{concours,joueurs,tirages,
resultats}.png at 32 pixels, each with a 64-pixel "@2x" twin for high-density screens, and
the ranking's criterion pictures data/pictures/critere{0,1,2}.png at 16 pixels (off,
larger first, smaller first) with 32-pixel twins.
"""

import math
import os
import sys

from raster import (Canvas, box, circle, ellipse, grown, ico_bytes, intersect, mix,
                    png_bytes, polygon, ring, rotated, shade, union)

OUTLINE = 0.8  # design units


def below(y0):
    return lambda x, y: y0 - y


def above(y0):
    return lambda x, y: y - y0


def left_of(x0):
    return lambda x, y: x - x0


def right_of(x0):
    return lambda x, y: x0 - x


def outlined(canvas, shape, colour, edge):
    canvas.paint(grown(shape, OUTLINE), edge)
    canvas.paint(shape, colour)


def cylinder(rgb, cx, half_width):
    """Colour of a round, upright body lit from the upper left."""
    def colour(x, y):
        t = (x - cx) / half_width
        c = shade(rgb, 1.12 - 0.5 * (t + 0.35) ** 2)
        return mix(c, (255, 255, 240), 0.55 - abs(t + 0.45) * 4)
    return colour


# The language icon: a steel pétanque ball with two grooves.

def ball(size):
    cx = cy = 16.0
    r = 14.2
    light = (-0.45, -0.6, 0.66)
    norm = math.sqrt(sum(c * c for c in light))
    light = tuple(c / norm for c in light)
    half = (light[0], light[1], light[2] + 1.0)
    norm = math.sqrt(sum(c * c for c in half))
    half = tuple(c / norm for c in half)
    groove_axis = (0.42, 1.0, 0.45)
    norm = math.sqrt(sum(c * c for c in groove_axis))
    groove_axis = tuple(c / norm for c in groove_axis)
    groove = max(0.055, 0.85 / (r * size / 32.0))  # at least about one pixel wide

    def steel(x, y):
        nx, ny = (x - cx) / r, (y - cy) / r
        nz = math.sqrt(max(0.0, 1.0 - nx * nx - ny * ny))
        n = (nx, ny, nz)
        diffuse = max(0.0, sum(a * b for a, b in zip(n, light)))
        spec = max(0.0, sum(a * b for a, b in zip(n, half))) ** 40
        c = shade((150, 156, 168), 0.32 + 0.8 * diffuse)
        latitude = sum(a * b for a, b in zip(n, groove_axis))
        for centre in (-0.26, 0.26):
            offset = latitude - centre
            if abs(offset) < groove / 2:
                c = shade(c, 0.38)
            elif groove / 2 <= offset < groove:
                c = shade(c, 1.25)  # the lit lip below the groove
        return mix(c, (255, 255, 255), spec * 0.95)

    canvas = Canvas(size)
    canvas.paint(circle(cx, cy, r + OUTLINE * 0.8), (50, 52, 60))
    canvas.paint(circle(cx, cy, r), steel)
    return canvas


# Concours: a trophy cup.

def trophy(size):
    gold = (236, 182, 40)
    brown = (70, 40, 8)
    bowl = intersect(ellipse(16, 5, 10, 12.5), below(5))
    handles = union(
        intersect(ring(circle(6.5, 10.5, 3.8), 0.95), left_of(8)),
        intersect(ring(circle(25.5, 10.5, 3.8), 0.95), right_of(24)))
    stem = union(polygon([(14.3, 16.5), (17.7, 16.5), (16.9, 23.5), (15.1, 23.5)]),
                 ellipse(16, 19.8, 2.6, 1.25))
    foot = box(10.5, 23, 21.5, 26.5, 1)
    plinth = box(7.5, 26.3, 24.5, 31, 1)
    whole = union(bowl, handles, stem, foot, plinth)

    canvas = Canvas(size)
    canvas.paint(grown(whole, OUTLINE), brown)
    canvas.paint(handles, cylinder(gold, 16, 12))
    canvas.paint(bowl, cylinder(gold, 16, 10))
    canvas.paint(ellipse(16, 5.2, 8.8, 1.5), shade(gold, 0.62))  # the opening
    canvas.paint(stem, cylinder(gold, 16, 2.6))
    canvas.paint(foot, cylinder(gold, 16, 5.5))
    canvas.paint(plinth, lambda x, y: mix((125, 70, 30), (85, 45, 15), (y - 26.3) / 4.7))
    canvas.paint(box(12.5, 27.6, 19.5, 29.7, 0.4), shade(gold, 0.9))  # the name plate
    return canvas


# Joueurs: two players.

def player(canvas, cx, top, scale, shirt):
    head_r = 4.6 * scale
    head = circle(cx, top + head_r, head_r)
    body_top = top + 2 * head_r + 0.9 * scale
    body = intersect(ellipse(cx, body_top + 10.5 * scale, 8.6 * scale, 10.5 * scale), above(31))
    hair = intersect(head, lambda x, y: y - (top + head_r * 0.85) + 0.25 * (x - cx))
    skin = (246, 204, 166)
    edge = (28, 28, 40)
    canvas.paint(grown(union(head, body), OUTLINE), edge)
    canvas.paint(body, cylinder(shirt, cx, 8.6 * scale))
    canvas.paint(head, cylinder(skin, cx, head_r))
    canvas.paint(hair, lambda x, y: shade((110, 62, 28), 1.1 - 0.3 * (x - cx) / head_r))


def players(size):
    canvas = Canvas(size)
    player(canvas, 21.5, 1.5, 0.9, (38, 150, 62))
    player(canvas, 11.5, 6.5, 1.0, (40, 92, 205))
    return canvas


# Tirages: two dice.

PIPS = {
    3: [(-1, -1), (0, 0), (1, 1)],
    5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
}


def die(canvas, cx, cy, half, degrees, face):
    body = rotated(box(cx - half, cy - half, cx + half, cy + half, half * 0.3), cx, cy, degrees)

    def ivory(x, y):
        depth = -body(x, y)
        c = mix((200, 200, 196), (252, 252, 246), depth / 2.2)
        return shade(c, 1.04 - 0.1 * ((x - cx) + (y - cy)) / half)

    canvas.paint(grown(body, OUTLINE), (40, 40, 48))
    canvas.paint(body, ivory)
    step = half * 0.5
    for u, v in PIPS[face]:
        pip = rotated(circle(cx + u * step, cy + v * step, half * 0.2), cx, cy, degrees)
        canvas.paint(pip, (30, 30, 34))


def dice(size):
    canvas = Canvas(size)
    die(canvas, 21.5, 10.0, 7.0, -18, 3)
    die(canvas, 11.5, 20.5, 8.5, 10, 5)
    return canvas


# Résultats: a scoreboard showing 13 to 7.

SEGMENTS = {
    "1": "bc",
    "3": "abcdg",
    "7": "abc",
}


def digit(canvas, x0, y0, width, height, stroke, char, colour):
    s, w, h, gap = stroke, width, height, 0.35
    mid = y0 + h / 2
    shapes = {
        "a": box(x0 + s / 2 + gap, y0, x0 + w - s / 2 - gap, y0 + s, s / 2),
        "g": box(x0 + s / 2 + gap, mid - s / 2, x0 + w - s / 2 - gap, mid + s / 2, s / 2),
        "d": box(x0 + s / 2 + gap, y0 + h - s, x0 + w - s / 2 - gap, y0 + h, s / 2),
        "f": box(x0, y0 + s / 2 + gap, x0 + s, mid - gap, s / 2),
        "b": box(x0 + w - s, y0 + s / 2 + gap, x0 + w, mid - gap, s / 2),
        "e": box(x0, mid + gap, x0 + s, y0 + h - s / 2 - gap, s / 2),
        "c": box(x0 + w - s, mid + gap, x0 + w, y0 + h - s / 2 - gap, s / 2),
    }
    for name in SEGMENTS[char]:
        canvas.paint(shapes[name], colour)


def scoreboard(size):
    canvas = Canvas(size)
    frame = box(0.8, 4.5, 31.2, 27.5, 2.5)
    outlined(canvas, frame, lambda x, y: mix((175, 180, 190), (105, 110, 122), (y - 4.5) / 23),
             (30, 32, 40))
    canvas.paint(box(2.4, 6.1, 29.6, 25.9, 1.4), (24, 26, 34))
    canvas.paint(box(3.6, 7.3, 15.2, 9.8, 0.6), (60, 120, 235))   # team colours
    canvas.paint(box(16.8, 7.3, 28.4, 9.8, 0.6), (225, 55, 50))
    canvas.paint(box(15.6, 11.2, 16.4, 24.2), (80, 84, 96))
    amber = (255, 196, 40)
    top, height, width, stroke = 11.6, 12.4, 5.6, 1.6
    digit(canvas, 1.2, top, width, height, stroke, "1", amber)
    digit(canvas, 8.0, top, width, height, stroke, "3", amber)
    digit(canvas, 19.8, top, width, height, stroke, "7", amber)
    return canvas


# The ranking's criterion selectors: a blue cross (off), a green arrow pointing down (larger
# values first), a red arrow pointing up (smaller values first).

def criterion_off(size):
    bar = box(3, 13.5, 29, 18.5, 1.5)
    cross = union(rotated(bar, 16, 16, 45), rotated(bar, 16, 16, -45))
    canvas = Canvas(size)
    outlined(canvas, cross, (40, 90, 220), (10, 30, 90))
    return canvas


def arrow_down():
    return union(box(11, 2, 21, 17), polygon([(2, 15), (30, 15), (16, 30)]))


def criterion_larger_first(size):
    canvas = Canvas(size)
    outlined(canvas, arrow_down(), (40, 170, 60), (10, 70, 20))
    return canvas


def criterion_smaller_first(size):
    canvas = Canvas(size)
    outlined(canvas, rotated(arrow_down(), 16, 16, 180), (220, 45, 40), (100, 15, 10))
    return canvas


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    data = os.path.join(root, "data")
    pictures = os.path.join(data, "pictures")
    os.makedirs(pictures, exist_ok=True)
    with open(os.path.join(data, "1.ico"), "wb") as f:
        f.write(ico_bytes([ball(16), ball(32), ball(48)]))
    for name, draw in (("concours", trophy), ("joueurs", players),
                       ("tirages", dice), ("resultats", scoreboard)):
        for suffix, size in (("", 32), ("@2x", 64)):
            with open(os.path.join(pictures, f"{name}{suffix}.png"), "wb") as f:
                f.write(png_bytes(draw(size)))
    for name, draw in (("critere0", criterion_off), ("critere1", criterion_larger_first),
                       ("critere2", criterion_smaller_first)):
        for suffix, size in (("", 16), ("@2x", 32)):
            with open(os.path.join(pictures, f"{name}{suffix}.png"), "wb") as f:
                f.write(png_bytes(draw(size)))


if __name__ == "__main__":
    main()
