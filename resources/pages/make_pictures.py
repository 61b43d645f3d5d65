#!/usr/bin/env python3
"""Draws the pager's four step pictures as PNG files beside this script.

    python3 resources/pages/make_pictures.py
The drawing helpers are those of the common widgets' pictures.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "widgets"))
from make_pictures import Canvas, circle, segment  # noqa: E402

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pictures")
SIZE = 32
DISC = (30, 144, 255, 255)
WHITE = (255, 255, 255, 255)
STROKE = 3.5


def chevron(tip_x, pointing_left):
    back = tip_x + 7 if pointing_left else tip_x - 7
    return [segment(back, 9, tip_x, 16, STROKE), segment(tip_x, 16, back, 23, STROKE)]


def step_picture(name, strokes):
    canvas = Canvas(SIZE, SIZE)
    canvas.fill(circle(16, 16, 15), DISC)
    for stroke in strokes:
        canvas.fill(stroke, WHITE)
    os.makedirs(HERE, exist_ok=True)
    canvas.save(os.path.join(HERE, name))


if __name__ == "__main__":
    step_picture("FirstPage_32.png", [segment(10, 9, 10, 23, STROKE)] + chevron(14, True))
    step_picture("PrePage_32.png", chevron(12, True))
    step_picture("NextPage_32.png", chevron(20, False))
    step_picture("LastPage_32.png", chevron(18, False) + [segment(22, 9, 22, 23, STROKE)])
