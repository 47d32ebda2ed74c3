"""Small pictures of things, for buttons, headers and items. Each is drawn about the origin with a radius of 10."""

from kit.lettering import text
from kit.palette import BLUE, CREAM, GRASS, NAVY, ORANGE, RUBY, SILVER, SKY, SUN, TRACK, WHITE, dark, light
from kit.svg import arc, at, box, circle, clip, ellipse, line, outlined, path, polar, polygon, rect


def emblem(drawing, cx, cy, r, **style):
    """Places one of the drawings below, with the navy outline."""
    return at(cx, cy, outlined(NAVY, min(1.8, 0.6 + r * 0.06) * 10 / r, drawing), scale=r / 10, **style)


# White signs
PLAY = polygon([(-5, -7), (7, 0), (-5, 7)], WHITE, stroke=WHITE, width=2.5)
CROSS = line("M-6-6L6 6M6-6L-6 6", WHITE, 4.6)
PLUS = line("M-7 0H7M0-7V7", WHITE, 4.8)
TICK = line("M-7 0.5L-2 5.5L7-5", WHITE, 4.6)
BACK = line("M8 0H-6M-1-6.5L-7.5 0L-1 6.5", WHITE, 4)
CHEVRON = line("M-7-3L0 4L7-3", WHITE, 4)
AGAIN = [line(arc(0, 0.5, 7, 20, 305), WHITE, 3.8),
         polygon([(8.6, -8.6), (8.8, -1.6), (1.8, -2)], WHITE, stroke=WHITE, width=1)]
HOUSE = path("M0-9L10 0.5H7V8.5H2.4V2.5H-2.4V8.5H-7V0.5H-10Z", WHITE, stroke=WHITE, width=1)
GEAR = [line([polar(6, angle), polar(8, angle)], WHITE, 4, stroke_linecap="round") for angle in range(0, 360, 60)]
GEAR += [circle(0, 0, 7, WHITE), circle(0, 0, 3, NAVY)]
PEOPLE = [circle(5, -4.5, 3.4, light(SKY, 0.6)), path("M0 6.5Q0 0 5 0T10.5 6.5Z", light(SKY, 0.6)),
          path("M-10 8Q-10 0.5-3 0.5T4 8Z", WHITE, stroke=NAVY, width=0.9),
          circle(-3, -4, 4.2, WHITE, stroke=NAVY, width=0.9)]
PENCIL = at(0, 0, rect(-3, -10, 6, 15, SUN, 1), rect(-3, -10, 6, 3.5, RUBY, 1),
            polygon([(-3, 5), (3, 5), (0, 10.5)], CREAM), rotate=45)

TILES = [box(x, y, 8, 8, tone, 2) for x, y, tone in
         ((-5, -5, SUN), (5, -5, WHITE), (-5, 5, WHITE), (5, 5, light(RUBY, 0.3)))]
GLOBE = [circle(0, 0, 9.5, SKY),
         clip(circle(0, 0, 9.5, WHITE),
              path("M-10-6L-4-9-1-6-3-3-5-2-2 0 0 3-3 9-5 4-7 0-10-1ZM3-10L10-6V4L7 6 5 1 2-1 2-4 5-5Z", GRASS)),
         line(arc(0, 0, 7.5, 200, 240), WHITE, 1.1, opacity=0.7)]
ENVELOPE = [box(0, 0, 20, 14, WHITE, 2), line("M-9-6L0 1.5L9-6", NAVY, 1.1), circle(0, 1.5, 2.4, RUBY)]
GIFT = [rect(-8, -2, 16, 11.5, RUBY, 1.2), rect(-8, -1, 16, 2, dark(RUBY, 0.4)),
        rect(-9.5, -5, 19, 4.5, light(RUBY, 0.25), 1.2),
        rect(-2, -5, 4, 14.5, SUN), line("M0-5.5C-3-12-9-8-4.5-5.8ZM0-5.5C3-12 9-8 4.5-5.8Z", SUN, 1.9)]
PADLOCK = [line("M-4.5-1V-4.5A4.5 4.5 0 0 1 4.5-4.5V-1", SILVER, 2.6), rect(-8, -2, 16, 12, SUN, 2.5),
           rect(-8, 6.5, 16, 3.5, dark(SUN, 0.2), 1.8), circle(0, 2.4, 1.8, NAVY), line("M0 3V5.6", NAVY, 1.4)]
BOLT = polygon([(3, -10.5), (-7.5, 2), (-1, 2), (-3, 10.5), (7.5, -2.5), (1, -2.5)], SUN)
CART = [line("M-10-7H-7L-4 3.5H6.5", WHITE, 2), polygon([(-6.5, -5), (9, -5), (7, 3), (-4, 3)], WHITE),
        circle(-2.5, 7.5, 2, WHITE), circle(5.5, 7.5, 2, WHITE)]
PODIUM = [rect(-10, 0, 7, 9, SILVER, 0.8), rect(3, 3, 7, 6, ORANGE, 0.8), rect(-3.5, -6, 7, 15, SUN, 0.8),
          text("1", 0, -1, 5, NAVY)]

# The events
TARGET = [circle(0, 0, radius, tone) for radius, tone in ((10, WHITE), (7.8, BLUE), (5.4, TRACK), (2.9, SUN))]
BALL = [circle(0, 0, 9.5, dark(ORANGE, 0.25)), clip(circle(0, 0, 9.5, WHITE), circle(-1.5, -1.8, 9.3, ORANGE)),
        line("M-9.3 0H9.3M0-9.3V9.3M-6.5-6.7Q-1.5 0-6.5 6.7M6.5-6.7Q1.5 0 6.5 6.7", NAVY, 0.8)]
CLAY = [ellipse(0, 1.6, 10, 4.6, dark(TRACK, 0.4)), ellipse(0, 0.2, 10, 4.4, TRACK),
        ellipse(0, -1, 6.8, 3, dark(TRACK, 0.25)),
        ellipse(0, -2, 6.5, 2.7, ORANGE), ellipse(0, -2.3, 3.4, 1.2, light(ORANGE, 0.5))]
HURDLE = [line("M-7-4V8M7-4V8M-9.5 8.5H-4.5M4.5 8.5H9.5", SILVER, 1.8), rect(-10, -7.5, 20, 5.5, WHITE, 1),
          [rect(x, -7.5, 3.6, 5.5, TRACK) for x in (-7.4, -1.8, 3.8)]]


def arrow(length):
    """An arrow whose point is at the origin, flying right."""
    return [line([(-length, 0), (-1, 0)], CREAM, 1.1),
            polygon([(-length + 4.5, 0), (-length + 2, -2.2), (-length - 1.5, -2.2), (-length, 0), (-length - 1.5, 2.2),
                     (-length + 2, 2.2)], RUBY)]
