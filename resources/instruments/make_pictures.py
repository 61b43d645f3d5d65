#!/usr/bin/env python3
"""Draws the pictures of the robot's tilt views beside this script, in pictures/.

Side views of the pipe robot with its camera lift at eleven height steps, a
side view of the all-terrain vehicle, and rear views of both. Every picture
stands level, so the views turn it by the measured tilt. Uses the shape
helpers of the common widgets' picture script; only the standard library is
needed:
    python3 resources/instruments/make_pictures.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "widgets"))
from make_pictures import Canvas, box, circle, ring, segment  # noqa: E402

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pictures")
WIDTH, HEIGHT = 120, 90

BODY = (235, 160, 40, 255)
DARK = (60, 60, 66, 255)
TYRE = (30, 30, 30, 255)
HUB = (170, 170, 176, 255)
ARM = (200, 200, 205, 255)
LENS = (40, 200, 80, 255)
TRACK = (45, 45, 50, 255)


def save(canvas, name):
    os.makedirs(HERE, exist_ok=True)
    canvas.save(os.path.join(HERE, name))


def wheel(canvas, cx, cy, r):
    canvas.fill(circle(cx, cy, r), TYRE)
    canvas.fill(circle(cx, cy, r * 0.45), HUB)


def camera_head(canvas, cx, cy):
    canvas.fill(box(cx - 9, cy - 7, cx + 9, cy + 7, 3), DARK)
    canvas.fill(circle(cx - 9, cy, 4.5), LENS)


def pipe_robot_side(step):
    """The lift's arm turns from folded (step 0) to upright (step 10)."""
    canvas = Canvas(WIDTH, HEIGHT)
    ground = 78
    canvas.fill(box(18, ground - 26, 102, ground - 10, 3), BODY)
    for x in (30, 60, 90):
        wheel(canvas, x, ground - 9, 9)
    pivot_x, pivot_y = 86, ground - 28
    angle = math.radians(step * 9)
    length = 40
    head_x = pivot_x - length * math.cos(angle)
    head_y = pivot_y - length * math.sin(angle)
    canvas.fill(segment(pivot_x, pivot_y, head_x, head_y, 5), ARM)
    canvas.fill(circle(pivot_x, pivot_y, 4), DARK)
    camera_head(canvas, head_x, head_y - 6)
    return canvas


def all_terrain_side():
    canvas = Canvas(WIDTH, HEIGHT)
    ground = 78
    canvas.fill(box(10, ground - 20, 110, ground, 10), TRACK)
    for x in (22, 46, 74, 98):
        canvas.fill(circle(x, ground - 10, 6), HUB)
    canvas.fill(box(20, ground - 40, 100, ground - 20, 4), BODY)
    canvas.fill(segment(80, ground - 40, 80, ground - 56, 5), ARM)
    camera_head(canvas, 80, ground - 62)
    return canvas


def rear_view(tracked):
    canvas = Canvas(WIDTH, HEIGHT)
    ground = 80
    if tracked:
        canvas.fill(box(12, ground - 26, 34, ground, 6), TRACK)
        canvas.fill(box(86, ground - 26, 108, ground, 6), TRACK)
        canvas.fill(box(30, ground - 44, 90, ground - 14, 4), BODY)
    else:
        canvas.fill(box(14, ground - 24, 30, ground, 4), TYRE)
        canvas.fill(box(90, ground - 24, 106, ground, 4), TYRE)
        canvas.fill(box(28, ground - 34, 92, ground - 12, 4), BODY)
    canvas.fill(segment(60, ground - 34, 60, ground - 52, 6), ARM)
    canvas.fill(box(46, ground - 70, 74, ground - 50, 4), DARK)
    canvas.fill(ring(60, ground - 60, 6, 3), LENS)
    return canvas


if __name__ == "__main__":
    for step in range(11):
        save(pipe_robot_side(step), "PanHeight-(%d).png" % (step + 1))
    save(all_terrain_side(), "Brevanto.png")
    save(rear_view(False), "CameraTilt-0.png")
    save(rear_view(True), "CameraTilt-1.png")
