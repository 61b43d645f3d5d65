#!/usr/bin/env python3
"""Draws the pager's four step pictures and the project menu's pictures as PNG
files beside this script.

    python3 resources/pages/make_pictures.py
The drawing helpers are those of the common widgets' pictures.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "widgets"))
from make_pictures import Canvas, box, circle, segment  # noqa: E402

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


def table_picture(name, shapes):
    canvas = Canvas(SIZE, SIZE)
    for shape, colour in shapes:
        canvas.fill(shape, colour)
    os.makedirs(HERE, exist_ok=True)
    canvas.save(os.path.join(HERE, name))


def table_pictures():
    """The project menu's export, edit and delete pictures."""
    green = (40, 160, 80, 255)
    amber = (230, 150, 20, 255)
    red = (220, 50, 50, 255)
    table_picture("Export.png", [(box(5, 4, 21, 28, 2), green), (segment(9, 10, 17, 10, 2), WHITE),
                                 (segment(9, 16, 17, 16, 2), WHITE), (segment(16, 21, 28, 21, 3), DISC),
                                 (segment(28, 21, 23, 16, 3), DISC), (segment(28, 21, 23, 26, 3), DISC)])
    table_picture("Edit.png", [(segment(8, 24, 25, 7, 5), amber), (segment(6, 26, 8, 24, 3), (90, 90, 90, 255)),
                               (segment(5, 29, 27, 29, 2), DISC)])
    table_picture("Delete.png", [(box(9, 10, 23, 28, 2), red), (segment(6, 7, 26, 7, 3), red),
                                 (segment(13, 4, 19, 4, 3), red), (segment(13, 14, 13, 24, 2), WHITE),
                                 (segment(19, 14, 19, 24, 2), WHITE)])


if __name__ == "__main__":
    step_picture("FirstPage_32.png", [segment(10, 9, 10, 23, STROKE)] + chevron(14, True))
    step_picture("PrePage_32.png", chevron(12, True))
    step_picture("NextPage_32.png", chevron(20, False))
    step_picture("LastPage_32.png", chevron(18, False) + [segment(22, 9, 22, 23, STROKE)])
    table_pictures()
