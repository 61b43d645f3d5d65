#!/usr/bin/env python3
"""Draws the pictures of the system settings dialog as PNG files beside this script.

    python3 resources/systemsettings/make_pictures.py
The drawing helpers are those of the common widgets' pictures.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "widgets"))
import make_pictures as common  # noqa: E402
from make_pictures import Canvas, box, circle, ring, segment  # noqa: E402

common.HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pictures")
WHITE = (255, 255, 255, 255)
BLUE = (30, 144, 255, 255)
GREEN = (40, 170, 80, 255)
RED = (220, 40, 40, 255)

# Option list buttons: a white ring with a white glyph, 64 pixels so the
# icon stays sharp up to twice the normal scale.
ICON = 64


def option_button(name, glyph):
    canvas = Canvas(ICON, ICON)
    canvas.fill(ring(32, 32, 27, 5), WHITE)
    for stroke in glyph:
        canvas.fill(stroke, WHITE)
    canvas.save(os.path.join("Images", name))


def option_buttons():
    width = 6
    option_button("up-circle.png", [segment(32, 44, 32, 20, width), segment(21, 30, 32, 19, width),
                                    segment(43, 30, 32, 19, width)])
    option_button("down-circle.png", [segment(32, 20, 32, 44, width), segment(21, 34, 32, 45, width),
                                      segment(43, 34, 32, 45, width)])
    option_button("plus-circle.png", [segment(32, 19, 32, 45, width), segment(19, 32, 45, 32, width)])
    option_button("minus-circle.png", [segment(19, 32, 45, 32, width)])
    option_button("check-circle.png", [segment(20, 33, 28, 41, width), segment(28, 41, 44, 24, width)])


# Cards: 128 pixels square. The removal mark of a marked card covers the
# 32 x 32 square from (2, 0), where the grid looks for a press on it.
CARD = 128


def person(canvas, colour):
    canvas.fill(circle(64, 44, 22), colour)
    canvas.fill(lambda x, y: max(box(24, 76, 104, 128, 30)(x, y), 70 - y), colour)


def equipment(canvas, colour):
    # A crawler seen from the side: body, camera on its mast, two tracks.
    canvas.fill(box(20, 62, 108, 90, 6), colour)
    canvas.fill(box(58, 40, 70, 64), colour)
    canvas.fill(box(46, 26, 90, 46, 8), colour)
    canvas.fill(circle(88, 36, 6), (21, 73, 154, 255))
    canvas.fill(box(14, 90, 114, 110, 10), colour)
    for x in (28, 50, 72, 94):
        canvas.fill(circle(x, 100, 6), (21, 73, 154, 255))


def add_badge(canvas):
    canvas.fill(circle(100, 100, 22), GREEN)
    canvas.fill(segment(100, 88, 100, 112, 6), WHITE)
    canvas.fill(segment(88, 100, 112, 100, 6), WHITE)


def removal_mark(canvas):
    canvas.fill(circle(18, 16, 15), RED)
    canvas.fill(segment(11, 9, 25, 23, 4.5), WHITE)
    canvas.fill(segment(25, 9, 11, 23, 4.5), WHITE)


def card(name, figure, extra=None):
    canvas = Canvas(CARD, CARD)
    figure(canvas, WHITE)
    if extra:
        extra(canvas)
    canvas.save(os.path.join("PersonAndEquipment", name))


def cards():
    card("person.png", person)
    card("person_add.png", person, add_badge)
    card("person_delete.png", person, removal_mark)
    card("Equipment.png", equipment)
    card("Equipment_Add.png", equipment, add_badge)
    card("Equitpment_del.png", equipment, removal_mark)


if __name__ == "__main__":
    option_buttons()
    cards()
