"""The backdrop of fever. It is dark and calm in the middle, where the targets are, and hot around the edges."""

import random

from kit.palette import MAGENTA, ORANGE, SUN, WHITE, light
from kit.recipes import picture
from kit.shapes import rays, sparkle, star_points
from kit.svg import at, circle, line, linear, polygon, radial, rect

W, H = 240, 160
# Basketball's floor is at this height once the picture is scaled.
FLOOR = H - 18.5


def _fans(base, colour, size, seed):
    chance = random.Random(seed)
    return [at(x + chance.uniform(-1, 1), base + chance.uniform(0, 2), rect(-3.6, -7, 7.2, 12, colour, 3),
               circle(0, -9.3, 2.6, colour), chance.random() < 0.5 and line("M-3-5L-5.5-13M3-5L5.5-13", colour, 1.5),
               scale=size) for x in range(0, W + 7, 7)]


def _confetti():
    chance = random.Random(8)
    places = [(edge + side * chance.uniform(3, 44) * chance.uniform(0.3, 1), y)
              for edge, side in ((0, 1), (W, -1)) for y in range(6, 120, 11)]
    return [sparkle(x, y, chance.uniform(2, 3.6), WHITE, opacity=0.55) if index % 2 else
            polygon(star_points(x, y, chance.uniform(2, 3.4)), SUN, opacity=0.5) for index, (x, y) in enumerate(places)]


def _spotlights():
    beam = polygon([(-2, 0), (2, 0), (17, -125), (-17, -125)], linear((0, SUN, 0), (1, light(SUN), 0.4)))
    return [at(x, FLOOR, beam, rotate=lean) for x, lean in ((6, 14), (44, -16), (W - 44, 16), (W - 6, -14))]


def backdrop():
    tiles = [polygon([(120 + x, FLOOR), (132 + x, FLOOR), (120 + (x + 12) * 1.7, H), (120 + x * 1.7, H)], MAGENTA,
                     opacity=0.35) for x in range(-126, 120, 24)]
    return [rect(0, 0, W, H, radial((0, "#1F1558"), (0.55, "#451A86"), (1, "#C22AA4"), centre=(0.5, 0.3), radius=0.72)),
            rays(120, 45, 220, light(MAGENTA, 0.2), 14, opacity=0.14),
            rect(0, 104, W, FLOOR - 104, linear((0, MAGENTA, 0), (0.5, "#FF5F7A", 0.65), (1, ORANGE, 1))),
            _spotlights(), _confetti(), _fans(FLOOR - 5, "#C22C8E", 0.85, 1), _fans(FLOOR, "#6E1C86", 1, 2),
            rect(0, FLOOR, W, H - FLOOR, linear("#4A1A7E", "#2C1460")), tiles, rect(0, FLOOR, W, 1, SUN)]


picture("back0.png", W, H, backdrop())
