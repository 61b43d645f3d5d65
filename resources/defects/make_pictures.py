#!/usr/bin/env python3
"""Draws the marking tool bar's icons beside this script, in pictures/.

Uses the shape helpers of the common widgets' picture script, so both sets
look alike; only the standard library is needed:
    python3 resources/defects/make_pictures.py
Icons whose resource name ends in ".ico" are written as Windows icon files
(one 32-bit image with alpha), the rest as PNG.
"""
import math
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "widgets"))
from make_pictures import Canvas, box, circle, ring, segment, arc  # noqa: E402

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pictures")
SIZE = 32

INK = (45, 55, 70, 255)
BLUE = (30, 110, 200, 255)
GREEN = (40, 165, 70, 255)
RED = (215, 45, 45, 255)
YELLOW = (245, 200, 45, 255)
ORANGE = (240, 140, 35, 255)
BROWN = (150, 105, 65, 255)
PAPER = (250, 250, 250, 255)
FOLDER = (235, 180, 60, 255)


def ellipse_ring(cx, cy, rx, ry, width):
    """Outline of an axis-aligned ellipse (distance scaled, good for thin rings)."""
    scale = min(rx, ry)
    return lambda x, y: abs((math.hypot((x - cx) / rx, (y - cy) / ry) - 1) * scale) - width / 2


def polygon(points):
    """Filled polygon: distance to the nearest edge, negative inside."""
    def dist(x, y):
        nearest = min(segment(ax, ay, bx, by, 0)(x, y)
                      for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]))
        inside = False
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                inside = not inside
        return -nearest if inside else nearest
    return dist


def polyline(points, width):
    parts = [segment(ax, ay, bx, by, width) for (ax, ay), (bx, by) in zip(points, points[1:])]
    return lambda x, y: min(part(x, y) for part in parts)


def save_ico(canvas, path):
    """A Windows icon holding the canvas as one 32-bit bitmap with its mask."""
    w, h = canvas.width, canvas.height
    pixels = b""
    for y in reversed(range(h)):
        for x in range(w):
            r, g, b, a = (round(c * 255) for c in canvas.pixels[y * w + x])
            pixels += bytes((b, g, r, a))
    mask_row = ((w + 31) // 32) * 4
    mask = bytes(mask_row * h)  # alpha decides; the mask keeps every pixel
    header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 32, 0, len(pixels) + len(mask), 0, 0, 0, 0)
    image = header + pixels + mask
    entry = struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 32, len(image), 6 + 16)
    with open(path, "wb") as ico:
        ico.write(struct.pack("<HHH", 0, 1, 1) + entry + image)


def save(canvas, name):
    path = os.path.join(HERE, name)
    os.makedirs(HERE, exist_ok=True)
    if name.endswith(".ico"):
        save_ico(canvas, path)
    else:
        canvas.save(path)


def icon(name, shapes):
    canvas = Canvas(SIZE, SIZE)
    for shape, colour in shapes:
        canvas.fill(shape, colour)
    save(canvas, name)


def folder(extra=()):
    return [(box(3, 7, 14, 12, 1.5), FOLDER), (box(3, 10, 29, 26, 2), FOLDER),
            (polygon([(7, 14), (31, 14), (27, 26), (3, 26)]), (250, 210, 100, 255))] + list(extra)


def drawing_tools():
    icon("Pencil.png", [(segment(11, 21, 24, 8, 7), ORANGE), (segment(22, 10, 26, 6, 7), (235, 120, 140, 255)),
                        (polygon([(6, 26), (8.5, 18.5), (13.5, 23.5)]), (240, 215, 170, 255)),
                        (polygon([(6, 26), (6.9, 23.3), (8.7, 25.1)]), INK)])
    icon("Line.png", [(segment(7, 25, 25, 7, 2.6), BLUE), (circle(7, 25, 3), INK), (circle(25, 7, 3), INK)])
    icon("rectangle.png", [(polyline([(5, 8), (27, 8), (27, 24), (5, 24), (5, 8)], 2.6), BLUE)])
    icon("ellipse.png", [(ellipse_ring(16, 16, 12, 8.5, 2.6), BLUE)])
    icon("Measure.png", [(segment(7, 16, 25, 16, 1.6), INK), (segment(7, 11, 7, 21, 1.6), INK),
                         (segment(25, 11, 25, 21, 1.6), INK), (circle(7, 16, 3.5), RED), (circle(25, 16, 3.5), RED)])
    icon("Lithologymark.png", [(polygon([(4, 24), (8, 12), (15, 8), (24, 10), (28, 19), (24, 26), (10, 27)]), BROWN),
                               (circle(12, 16, 1.8), PAPER), (circle(19, 14, 1.5), PAPER),
                               (circle(21, 21, 1.8), PAPER), (circle(13, 23, 1.3), PAPER)])
    icon("Arrow.png", [(segment(6, 26, 25, 7, 2.8), GREEN), (polyline([(14, 8), (25, 7), (24, 18)], 2.8), GREEN)])
    icon("Angle.png", [(segment(6, 26, 27, 26, 2.6), INK), (segment(6, 26, 19, 6, 2.6), INK),
                       (arc(6, 26, 11, 2, 0, 57), RED)])
    icon("Dipangle.ico", [(segment(5, 25, 27, 25, 1.6), (150, 150, 150, 255)), (segment(5, 25, 26, 11, 2.6), INK),
                          (arc(5, 25, 13, 2, 0, 34), RED)])
    wave = [(4 + i, 16 - 9 * math.sin(i / 24 * 2 * math.pi)) for i in range(0, 25)]
    icon("Curve.ico", [(polyline(wave, 2.6), BLUE), (circle(4, 16, 2.5), INK), (circle(16, 16, 2.5), INK),
                       (circle(28, 16, 2.5), INK)])
    ticks = [(segment(x, 11, x, 11 + (6 if (x - 6) % 6 == 0 else 3.5), 1.2), INK) for x in range(6, 28, 3)]
    icon("Ruler.png", [(box(2, 10, 30, 22, 1.5), YELLOW)] + ticks)
    icon("text.png", [(segment(8, 7, 24, 7, 4), INK), (segment(16, 7, 16, 26, 4), INK)])
    icon("delete.png", [(segment(8, 8, 24, 24, 4), RED), (segment(24, 8, 8, 24, 4), RED)])


def file_tools():
    icon("open.ico", folder())
    icon("Add folder.png", folder([(circle(24, 22, 7), GREEN), (segment(24, 18, 24, 26, 2.4), PAPER),
                                   (segment(20, 22, 28, 22, 2.4), PAPER)]))
    icon("Save image.png", [(box(3, 5, 29, 27, 2), INK), (box(5, 7, 27, 25), (170, 215, 245, 255)),
                            (circle(21, 12, 2.8), YELLOW), (polygon([(5, 25), (13, 13), (21, 25)]), GREEN),
                            (polygon([(14, 25), (20, 17), (27, 25)]), (30, 130, 60, 255))])
    icon("report.png", [(box(6, 3, 26, 29, 1.5), INK), (box(7.5, 4.5, 24.5, 27.5), PAPER)]
         + [(segment(10, y, 22, y, 1.6), BLUE) for y in (9, 13, 17, 21)])
    icon("roll.png", [(arc(16, 16, 10, 3, 60, 330), BLUE),
                      (polygon([(21, 2), (27, 9), (18, 12)]), BLUE)])
    icon("projectInfo.png", [(circle(16, 16, 14), BLUE), (circle(16, 9, 2.4), PAPER), (segment(16, 14, 16, 24, 3.6), PAPER)])
    icon("correction.ico", [(circle(16, 16, 14), GREEN), (polyline([(9, 16), (14, 21), (23, 11)], 3.4), PAPER)])


if __name__ == "__main__":
    drawing_tools()
    file_tools()
