"""Scenery for the courts. Whatever stands on the ground is given by the middle of its foot."""

import random

from kit.palette import BLUE, CREAM, FESTIVE, GRASS, LAMPLIGHT, NAVY, SUN, TRACK, WHITE, WOOD, dark, light, mix
from kit.svg import at, circle, line, path, polygon, rect
from scenery.landscape import glow


def beach_hut(x, base, colour):
    return at(x, base, path("M-13 0V-24L0-35 13-24V0Z", CREAM),
              [rect(left, -24, 3.7, 24, colour) for left in (-13, -5.5, 1.8, 9.3)],
              rect(-5, -18, 10, 18, dark(colour, 0.3), 1), circle(0, -27, 2.3, colour),
              line("M-16-22L0-36 16-22", dark(colour, 0.15), 3))


def birds(spots, colour):
    return [at(x, y, line("M-6-1Q-3-4 0 0Q3-4 6-1", colour, 1.2), scale=1 - index * 0.15)
            for index, (x, y) in enumerate(spots)]


def chalet(x, base):
    windows = [[rect(left - 2.5, -15, 13, 8, TRACK), rect(left, -15, 8, 8, light(BLUE, 0.6))] for left in (-21, 13)]
    return at(x, base, rect(12, -50, 6, 14, light(NAVY, 0.5)), rect(-27, -22, 54, 22, CREAM),
              path("M-27-21V-29L0-47 27-29V-21Z", light(WOOD, 0.15)), windows, rect(-4.5, -15, 9, 15, WOOD, 1),
              rect(-5, -37, 10, 9, light(BLUE, 0.6), 1), line("M-20-22H20M-20-27H20", dark(WOOD, 0.2), 1.4),
              line("M-20-24.5H21", dark(WOOD, 0.2), 5, stroke_dasharray="1.3 3", stroke_linecap="butt"),
              line("M-33-26L0-48 33-26", dark(TRACK, 0.15), 4.5))


def picket_fence(base, colour=WHITE):
    return [rect(0, base - 11, 480, 2, dark(colour, 0.12)), rect(0, base - 5, 480, 2, dark(colour, 0.12)),
            [path(f"M{x} {base}v-14l2.5-3 2.5 3v14Z", colour) for x in range(2, 480, 10)]]


def flowers(top, bottom, count):
    chance = random.Random(count)
    return [circle(chance.uniform(0, 480), chance.uniform(top, bottom), 1.3, chance.choice((WHITE, SUN, "#FF9DB8")))
            for _ in range(count)]


def skyline(base, lowest, highest, colour, lit):
    """A row of towers; `lit` is the share of their windows that shine."""
    chance, towers, x = random.Random(highest), [], -8
    while x < 480:
        columns, h = chance.randint(3, 6), chance.randint(lowest, highest)
        w, top = columns * 7 + 5, base - h
        crown = chance.choice(("", rect(x + 6, top - 7, w - 12, 8, colour),
                               polygon([(x, top + 0.5), (x + w, top - 10), (x + w, top + 0.5)], colour),
                               [rect(x + w / 2 - 5, top - 6, 10, 7, colour),
                                rect(x + w / 2 - 0.7, top - 22, 1.4, 18, colour),
                                circle(x + w / 2, top - 22, 1.3, "#FF6B7A")]))
        panes = [rect(x + 4 + column * 7, y, 4, 5, mix(colour, LAMPLIGHT, chance.uniform(0.4, 0.9))
                      if chance.random() < lit
                      else light(colour, 0.06)) for column in range(columns) for y in range(top + 6, base, 10)]
        towers.append([crown, rect(x, top, w, h, colour), panes])
        x += w + chance.randint(1, 7)
    return towers


def water_tower(x, base, colour):
    return at(x, base, line("M-17 0L-13-34M17 0L13-34M-16-4L13-32M16-4L-13-32", dark(colour, 0.4), 2.2),
              rect(-18, -72, 36, 38, colour, 2), rect(-18, -72, 9, 38, light(colour, 0.12), 2),
              line("M-18-62H18M-18-46H18M-21-34H21", dark(colour, 0.4), 2),
              polygon([(-22, -71), (0, -87), (22, -71)], dark(colour, 0.35)))


def string_lights(left, right, y, sag, count):
    bulbs = []
    for index in range(count):
        share = (index + 0.5) / count
        spot = left + (right - left) * share, y + 4 * sag * share * (1 - share) + 3
        tone = light(FESTIVE[index % len(FESTIVE)], 0.45)
        bulbs.append([glow(*spot, 9, tone), circle(*spot, 2.3, tone)])
    return [line(f"M{left} {y}Q{(left + right) / 2} {y + 2 * sag} {right} {y}", dark(BLUE, 0.75), 1), bulbs]


GABLES = ("M-24 0L0-26 24 0Z", "M-24 0V-7H-17V-14H-10V-22H10V-14H17V-7H24V0Z",
          "M-24 0Q-11-3-11-15A11 11 0 0 1 11-15Q11-3 24 0Z")


def town_house(x, base, floors, colour, style):
    chance, h = random.Random(x), 26 + floors * 21
    trim = light(colour, 0.6)
    windows = [[rect(left, y, 8, 13, LAMPLIGHT if chance.random() < 0.35 else mix(colour, BLUE, 0.55), 1,
                     stroke=trim, width=1.2),
                chance.random() < 0.3 and rect(left - 1.5, y + 11, 11, 3.5, mix(GRASS, colour, 0.3), 1.7)]
               for left in (-18, -4, 10) for y in range(5 - h, -30, 21)]
    awning = [rect(-21 + stripe * 6, -25, 6, 7, trim if stripe % 2 else dark(colour, 0.3), 1.5) for stripe in range(7)]
    return at(x, base, at(0, 0.5 - h, path(GABLES[style], colour, stroke=trim, width=1.6), circle(0, -11, 3.5, trim)),
              rect(-24, -h, 48, h, colour), rect(21, -h, 3, h, dark(colour, 0.12)), windows,
              rect(-18, -20, 22, 15, mix(colour, LAMPLIGHT, 0.7)), rect(8, -20, 10, 20, dark(colour, 0.35)), awning)


def street_lamp(x, base):
    iron = light(NAVY, 0.2)
    return at(x, base, glow(0, -63, 22), line("M0 0V-56", iron, 2.4), rect(-3, -12, 6, 12, iron, 2),
              polygon([(-3.5, -56), (-6, -68), (6, -68), (3.5, -56)], light(SUN, 0.7), stroke=iron, width=1.3),
              polygon([(-8, -68), (0, -74), (8, -68)], iron))
