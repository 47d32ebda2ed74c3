"""Pieces of a stadium, each drawn in place."""

import random

from kit.palette import BLUE, CREAM, FESTIVE, GRASS, HAZE, SUN, VIOLET, dark, light, mix
from kit.svg import at, circle, ellipse, line, path, polygon, rect


def tree(x, base, h, colour=GRASS):
    return at(x, base, rect(-1.5, -12, 3, 12, "#9A7350"), circle(-6, -15, 7, dark(colour, 0.15)),
              circle(6, -15, 7, dark(colour, 0.15)), circle(0, -21, 9, colour),
              ellipse(-3, -24, 3.5, 2.5, light(colour, 0.25)), scale=h / 30)


def crowd(left, right, top, rows, haze=0.3, pitch=8):
    """Tiers of spectators, paled by distance."""
    chance = random.Random(rows * 1000 + right)
    tiers = []
    for row in range(rows):
        y = top + row * pitch
        tiers.append(rect(left, y, right - left, pitch + 0.5, mix(dark(BLUE, 0.3 - 0.1 * (row % 2)), HAZE, haze)))
        for x in range(left + row % 2 * pitch // 2, right + pitch, pitch):
            shirt = mix(chance.choice(FESTIVE + (VIOLET,)), HAZE, haze)
            skin = mix(chance.choice(("#FFD9B3", "#F0B586", "#B97A50")), HAZE, haze)
            tiers.append(at(x + chance.uniform(-1, 1), y + chance.uniform(-0.6, 0.6),
                            chance.random() < 0.2 and line("M-2.5 5.5L-4 0.5M2.5 5.5L4 0.5", skin, 1.1),
                            rect(-2.8, 4, 5.6, 5, shirt, 2.2), circle(0, 2.2, 2.1, skin), scale=pitch / 8))
    return tiers


def bunting(left, right, y, sag, count, size=10):
    def point(share):
        return left + (right - left) * share, y + 4 * sag * share * (1 - share)

    pennants = []
    for index in range(count):
        (x0, y0), (x1, y1) = point((index + 0.12) / count), point((index + 0.88) / count)
        tip = ((x0 + x1) / 2 - (y1 - y0) * 0.8, (y0 + y1) / 2 + size)
        pennants.append(polygon([(x0, y0), (x1, y1), tip], FESTIVE[index % len(FESTIVE)]))
    return [pennants, line(f"M{left} {y}Q{(left + right) / 2} {y + 2 * sag} {right} {y}", CREAM, 1)]


def floodlight(x, base, h):
    lamps = [circle(dx, dy - h, 2.3, light(SUN, 0.7)) for dx in (-9, -3, 3, 9) for dy in (-9, -3)]
    steel = mix(BLUE, HAZE, 0.55)
    return at(x, base, path(f"M-2.5 0L-1.2 {-h}H1.2L2.5 0Z", steel), rect(-14, -h - 14, 28, 16, steel, 3), lamps)
