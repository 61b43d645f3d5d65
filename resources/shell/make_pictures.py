#!/usr/bin/env python3
"""Draws the report program's tool bar pictures as PNG files beside this script.

    python3 resources/shell/make_pictures.py
The drawing helpers are those of the common widgets' pictures. Every picture
is 64 x 64 and reads on the dark blue bar as well as on the light ground of a
checked button.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "widgets"))
import make_pictures as widgets  # noqa: E402
from make_pictures import Canvas, arc, box, circle, ring, segment  # noqa: E402

widgets.HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pictures")
SIZE = 64
WHITE = (255, 255, 255, 255)
BLUE = (30, 144, 255, 255)
AMBER = (255, 176, 32, 255)
GREEN = (60, 190, 90, 255)
RED = (230, 70, 60, 255)
GREY = (90, 100, 120, 255)


def picture(name, shapes):
    canvas = Canvas(SIZE, SIZE)
    for shape, colour in shapes:
        canvas.fill(shape, colour)
    canvas.save(name)


def project_manager():
    """A folder holding a sheet."""
    return [(box(6, 14, 30, 24, 3), AMBER), (box(6, 19, 58, 54, 4), AMBER), (box(14, 10, 50, 40, 2), WHITE),
            (segment(19, 18, 45, 18, 2.5), GREY), (segment(19, 25, 45, 25, 2.5), GREY),
            (box(6, 28, 58, 54, 4), (240, 150, 20, 255))]


def vedio_manager():
    """A video camera."""
    lens = [segment(44, 32, 58, 20, 4), segment(58, 20, 58, 44, 4), segment(58, 44, 44, 32, 4),
            box(46, 26, 56, 38)]
    return [(box(6, 18, 46, 46, 6), BLUE)] + [(s, BLUE) for s in lens] + [(circle(18, 27, 4), WHITE)]


def report():
    """A written page with a folded corner."""
    return [(box(12, 6, 52, 58, 3), WHITE), (segment(40, 6, 52, 18, 6), GREY),
            (segment(19, 22, 45, 22, 3), BLUE), (segment(19, 31, 45, 31, 3), BLUE),
            (segment(19, 40, 45, 40, 3), BLUE), (segment(19, 49, 36, 49, 3), BLUE)]


def defect_scatter():
    """Points scattered over two axes."""
    axes = [(segment(10, 6, 10, 54, 3.5), WHITE), (segment(10, 54, 58, 54, 3.5), WHITE)]
    points = [(20, 40, GREEN), (28, 24, AMBER), (36, 44, GREEN), (44, 16, RED), (50, 32, AMBER), (26, 46, GREEN)]
    return axes + [(circle(x, y, 4), colour) for x, y, colour in points]


def system_setting():
    """A gear."""
    teeth = []
    for dx, dy in ((0, 1), (1, 0), (0.7071, 0.7071), (0.7071, -0.7071)):
        teeth.append((segment(32 - 25 * dx, 32 - 25 * dy, 32 + 25 * dx, 32 + 25 * dy, 9), GREY))
    return teeth + [(circle(32, 32, 19), GREY), (circle(32, 32, 8), WHITE)]


def help_picture():
    """A question mark in a disc."""
    return [(circle(32, 32, 28), GREEN), (arc(32, 24, 9, 6, -60, 180), WHITE), (segment(36, 32, 32, 38, 6), WHITE),
            (circle(32, 48, 4), WHITE)]


def about():
    """The letter i in a disc."""
    return [(circle(32, 32, 28), BLUE), (circle(32, 19, 4.5), WHITE), (segment(32, 29, 32, 47, 7), WHITE)]


def language():
    """A globe with its meridian and parallels."""
    lines = [ring(32, 32, 26, 3.5), segment(6, 32, 58, 32, 3), segment(32, 6, 32, 58, 3),
             segment(11, 19, 53, 19, 3), segment(11, 45, 53, 45, 3), arc(50, 32, 28, 3, 112, 248),
             arc(14, 32, 28, 3, -68, 68)]
    return [(circle(32, 32, 26), BLUE)] + [(line, WHITE) for line in lines]


if __name__ == "__main__":
    picture("ProjectManager.png", project_manager())
    picture("VedioManager.png", vedio_manager())
    picture("Report.png", report())
    picture("DefectScatter.png", defect_scatter())
    picture("SystemSetting.png", system_setting())
    picture("Help.png", help_picture())
    picture("About.png", about())
    picture("language.png", language())
