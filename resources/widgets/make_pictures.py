#!/usr/bin/env python3
"""Draws the pictures of the common widgets as PNG files beside this script.

Only the standard library is used, so the pictures can be redrawn anywhere:
    python3 resources/widgets/make_pictures.py
Shapes are described by signed distances and rendered with 4x4 supersampling.
"""
import math
import os
import struct
import zlib

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pictures")
SAMPLES = 4


def box(x0, y0, x1, y1, radius=0.0):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius

    def dist(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        outside = math.hypot(max(qx, 0), max(qy, 0))
        return outside + min(max(qx, qy), 0) - radius
    return dist


def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ring(cx, cy, r, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2


def segment(ax, ay, bx, by, width):
    def dist(x, y):
        px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
        t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
        return math.hypot(px - vx * t, py - vy * t) - width / 2
    return dist


def polygon(points, radius=0.0):
    """A convex or concave outline, its corners rounded by radius."""
    edges = list(zip(points, points[1:] + points[:1]))

    def dist(x, y):
        nearest = min(segment(ax, ay, bx, by, 0)(x, y) for (ax, ay), (bx, by) in edges)
        inside = False
        for (ax, ay), (bx, by) in edges:
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                inside = not inside
        return (-nearest if inside else nearest) - radius
    return dist


def arc(cx, cy, r, width, start_deg, end_deg):
    """Part of a ring from start to end, counter-clockwise on screen, round ends."""
    def point(deg):
        a = math.radians(deg)
        return cx + r * math.cos(a), cy - r * math.sin(a)
    span = (end_deg - start_deg) % 360
    (sx, sy), (ex, ey) = point(start_deg), point(end_deg)

    def dist(x, y):
        angle = (math.degrees(math.atan2(cy - y, x - cx)) - start_deg) % 360
        if angle <= span:
            return abs(math.hypot(x - cx, y - cy) - r) - width / 2
        return min(math.hypot(x - sx, y - sy), math.hypot(x - ex, y - ey)) - width / 2
    return dist


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]

    def fill(self, shape, colour, x_offset=0):
        r, g, b, a = [c / 255 for c in colour]
        step = 1 / SAMPLES
        for y in range(self.height):
            for x in range(self.width):
                hits = 0
                for sy in range(SAMPLES):
                    for sx in range(SAMPLES):
                        if shape(x - x_offset + (sx + 0.5) * step, y + (sy + 0.5) * step) <= 0:
                            hits += 1
                if not hits:
                    continue
                cover = a * hits / (SAMPLES * SAMPLES)
                dst = self.pixels[y * self.width + x]
                out_a = cover + dst[3] * (1 - cover)
                for i, c in enumerate((r, g, b)):
                    dst[i] = (c * cover + dst[i] * dst[3] * (1 - cover)) / out_a
                dst[3] = out_a

    def save(self, relative_path):
        rows = b""
        for y in range(self.height):
            rows += b"\x00"
            for x in range(self.width):
                rows += bytes(round(c * 255) for c in self.pixels[y * self.width + x])

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        path = os.path.join(HERE, relative_path)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as png:
            png.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                      + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


WHITE = (255, 255, 255, 255)
FRAME = 27


def title_button(name, glyph, hover_colour):
    """Four 27-pixel frames: normal, hovered, pressed, disabled."""
    canvas = Canvas(FRAME * 4, FRAME)
    backgrounds = [None, hover_colour, (0, 0, 0, 90), None]
    glyph_colours = [WHITE, WHITE, WHITE, (200, 200, 200, 160)]
    for frame in range(4):
        offset = frame * FRAME
        if backgrounds[frame]:
            canvas.fill(box(0, 0, FRAME, FRAME), backgrounds[frame], offset)
        for shape in glyph:
            canvas.fill(shape, glyph_colours[frame], offset)
    canvas.save(os.path.join("MyTitle", name + ".png"))


def title_buttons():
    hover = (255, 255, 255, 70)
    title_button("min", [segment(8.5, 14, 18.5, 14, 1.6)], hover)
    # The maximise glyph is an outlined square, drawn as four bars.
    title_button("max", [segment(8.5, 8.5, 18.5, 8.5, 1.6), segment(8.5, 18.5, 18.5, 18.5, 1.6),
                         segment(8.5, 8.5, 8.5, 18.5, 1.6), segment(18.5, 8.5, 18.5, 18.5, 1.6)], hover)
    title_button("restore", [segment(7.5, 11.5, 15.5, 11.5, 1.6), segment(7.5, 19.5, 15.5, 19.5, 1.6),
                             segment(7.5, 11.5, 7.5, 19.5, 1.6), segment(15.5, 11.5, 15.5, 19.5, 1.6),
                             segment(11.5, 7.5, 19.5, 7.5, 1.6), segment(19.5, 7.5, 19.5, 15.5, 1.6),
                             segment(11.5, 7.5, 11.5, 11.5, 1.6), segment(15.5, 15.5, 19.5, 15.5, 1.6)], hover)
    title_button("close", [segment(8.5, 8.5, 18.5, 18.5, 1.8), segment(18.5, 8.5, 8.5, 18.5, 1.8)],
                 (232, 17, 35, 255))


def message_icons():
    size = 56
    c = size / 2
    info = Canvas(size, size)
    info.fill(circle(c, c, 26), (30, 144, 255, 255))
    info.fill(circle(c, 16, 4), WHITE)
    info.fill(segment(c, 25, c, 41, 7), WHITE)
    info.save(os.path.join("MessageBox", "info.png"))

    question = Canvas(size, size)
    question.fill(circle(c, c, 26), (255, 160, 0, 255))
    question.fill(arc(c, 21, 8, 6, -60, 180), WHITE)
    question.fill(segment(c + 4, 28, c, 33, 6), WHITE)
    question.fill(circle(c, 42, 3.8), WHITE)
    question.save(os.path.join("MessageBox", "question.png"))

    error = Canvas(size, size)
    error.fill(circle(c, c, 26), (220, 40, 40, 255))
    error.fill(segment(18, 18, 38, 38, 7), WHITE)
    error.fill(segment(38, 18, 18, 38, 7), WHITE)
    error.save(os.path.join("MessageBox", "error.png"))

    warning = Canvas(size, size)
    warning.fill(polygon([(c, 7), (50, 47), (6, 47)], 3.5), (245, 180, 0, 255))
    warning.fill(segment(c, 20, c, 34, 5.5), (40, 40, 40, 255))
    warning.fill(circle(c, 41, 3.2), (40, 40, 40, 255))
    warning.save(os.path.join("MessageBox", "warning.png"))


def title_icon():
    """A pipe seen end-on with the inspection camera's lens in it."""
    icon = Canvas(32, 32)
    icon.fill(circle(16, 16, 15), (21, 73, 154, 255))
    icon.fill(ring(16, 16, 11, 3), (150, 208, 255, 255))
    icon.fill(circle(16, 16, 4.5), (0, 255, 0, 255))
    icon.save("titleicon.png")


def check_pictures():
    width, height = 60, 30
    r = height / 2
    for name, on in (("btncheckon1.png", True), ("btncheckoff1.png", False)):
        canvas = Canvas(width, height)
        track = (100, 184, 255, 255) if on else (190, 190, 190, 255)
        canvas.fill(box(1, 1, width - 1, height - 1, r - 1), track)
        knob_x = width - r if on else r
        canvas.fill(circle(knob_x, r, r - 4), WHITE)
        canvas.save(name)


if __name__ == "__main__":
    title_buttons()
    message_icons()
    title_icon()
    check_pictures()
