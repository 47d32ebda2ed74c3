"""The page that every event's tutorial is laid out on: three illustrated steps, a row of tips and a call to start."""

from typing import NamedTuple

from kit.lettering import heading, paragraph, text
from kit.palette import GRASS, NAVY, SAND, SUN, WHITE, dark
from kit.recipes import picture
from kit.shapes import button, hand, panel, well
from kit.svg import at, circle, clip, line, outlined, polygon, rect

SCENE_W, SCENE_H = 138, 120
_LEFT, _PITCH = 24, 147


class Step(NamedTuple):
    """`scene` is drawn on SCENE_W x SCENE_H points; `lines` are two lines of about 28 characters."""
    title: str
    lines: list
    scene: list


class Tip(NamedTuple):
    """`icon` is drawn about the origin with a radius of 12; `lines` are two lines of about 24 characters."""
    icon: list
    lines: list


def touch(x, y, height=38, **style):
    """A finger on the glass at (x, y)."""
    return [circle(x, y, 12, None, stroke=WHITE, width=1.5, opacity=0.6),
            circle(x, y, 7.5, SUN, stroke=WHITE, width=2), hand(x, y - 1, height, **style)]


def pointer(x, y, length, angle, colour=SUN):
    """An arrow that starts at (x, y)."""
    head = polygon([(length - 8, -6), (length, 0), (length - 8, 6)], colour, stroke=colour, width=1.5)
    return at(x, y, outlined(NAVY, 1.3, line([(0, 0), (length - 6, 0)], colour, 4.5), head), rotate=angle)


def _step(number, step, colour):
    window = rect(0, 0, SCENE_W, SCENE_H, WHITE, 9)
    middle = SCENE_W / 2
    return [clip(window, step.scene), rect(0, 0, SCENE_W, SCENE_H, None, 9, stroke=NAVY, width=2),
            circle(7, 7, 10, colour, stroke=NAVY, width=2), heading(str(number), 7, 6.5, 10),
            text(step.title, middle, SCENE_H + 13, 10, dark(colour, 0.25), fit=SCENE_W),
            paragraph(step.lines, middle, SCENE_H + 28, 7.2, fit=SCENE_W)]


def _tip(tip):
    return [well(0, 0, SCENE_W, 36, SAND), at(18, 18.5, tip.icon),
            paragraph(tip.lines, 35, 13, 6.6, align="left", fit=SCENE_W - 39)]


def page(name, title, colour, steps, tips):
    """A whole screen, shown over the hub's backdrop. It takes three steps and three tips."""
    picture(name, 480, 320, rect(0, 0, 480, 320, NAVY, opacity=0.45), panel(10, 7, 460, 286, title, colour),
            [at(_LEFT + index * _PITCH, 56, _step(index + 1, step, colour)) for index, step in enumerate(steps)],
            [at(_LEFT + index * _PITCH, 230, _tip(tip)) for index, tip in enumerate(tips)],
            button(150, 274, 180, 40, GRASS, "TAP TO START"), hand(326, 288, 30, rotate=-30))
