#!/usr/bin/env python3
"""Draws the main window's pictures as PNG files beside this script.

Only the standard library is used:
    python3 resources/mainwindow/make_pictures.py
"""
import os
import struct
import zlib

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pictures")
SAMPLES = 4


def write_png(path, width, height, pixel):
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def arrow_down(x, y):
    """A white triangle pointing down, 12 x 8, supersampled edges."""
    inside = 0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            px, py = x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES
            half = 5.0 * (1 - (py - 1) / 6.0)
            inside += 1 <= py <= 7 and abs(px - 6) <= half
    return (255, 255, 255, round(255 * inside / SAMPLES ** 2))


if __name__ == "__main__":
    os.makedirs(HERE, exist_ok=True)
    write_png(os.path.join(HERE, "arrow_down.png"), 12, 8, arrow_down)
