"""Skies, land and plants for the backdrops.

Things that stand on the ground are drawn with their foot at the origin, about 100 high, to be placed with `stand`.
"""

import math
import random

from kit.palette import LAMPLIGHT, NAVY, WHITE, dark, light, mix
from kit.shapes import sparkle
from kit.svg import at, blur, circle, clip, ellipse, line, linear, path, polar, polygon, radial, rect, through

W, H = 480, 320
BARK = "#8C5E3C"


def stand(thing, x, y, height, flip=False, shadow=0):
    """`shadow` is the half width of the shade at its foot, in the thing's own units."""
    size = height / 100
    return at(x, y, shadow and ellipse(0, 0, shadow, shadow * 0.17, NAVY, opacity=0.14), thing,
              scale=(-size if flip else size, size))


def band(top, bottom, *colours):
    return rect(0, top, W, bottom - top, linear(*colours))


def glow(x, y, r, colour=LAMPLIGHT, strength=0.6):
    return circle(x, y, r, radial((0, colour, strength), (1, colour, 0)))


def glowing(x, y, r, colour):
    """The sun or the moon."""
    return [circle(x, y, r * 4, radial((0.2, colour, 0.55), (1, colour, 0))),
            circle(x, y, r * 1.35, colour, opacity=0.3),
            circle(x, y, r, colour)]


def stars(bottom, count):
    chance = random.Random(count)
    places = [(chance.uniform(0, W), chance.uniform(0, bottom)) for _ in range(count)]
    return [sparkle(x, y, 2.6, opacity=0.8) if index % 9 == 0 else
            circle(x, y, chance.uniform(0.4, 0.9), WHITE, opacity=0.85 - 0.6 * y / bottom)
            for index, (x, y) in enumerate(places)]


def aurora(course, colour):
    return blur(5, [at(0, -lift, line(course, colour, 11, opacity=0.5 - lift * 0.013)) for lift in (0, 9, 18, 27)])


def wisp(x, y, w, colour, opacity=0.6):
    """A long evening cloud."""
    return at(x, y, rect(-50, 0, 100, 6, colour, 3), rect(-28, -5, 46, 7, colour, 3.5),
              rect(-5, 5, 68, 4.5, colour, 2.3),
              scale=w / 100, opacity=opacity)


def hills(y, rise, fill, seed, length=70, bottom=H):
    """Rolling ground whose skyline wanders `rise` above and below y."""
    crest = [(x, y + rise * (0.7 * math.sin(x / length + seed) + 0.3 * math.sin(x / length * 2.3 + seed * 3)))
             for x in range(0, W + 1, 4)]
    return polygon([*crest, (W, bottom), (0, bottom)], fill)


def peak(x, base, w, h, colour, snow=WHITE):
    body = polygon([(-50, 0), (-31, -42), (-24, -46), (-11, -84), (0, -100), (9, -86), (15, -82), (28, -44), (36, -36),
                    (50, 0)], colour)
    cap = polygon([(-30, -100), (30, -100), (24, -56), (14, -67), (9, -55), (1, -69), (-7, -57), (-12, -68),
                   (-24, -54)], snow)
    shade = polygon([(0, -100), (-2, -76), (6, -58), (1, -36), (12, 0), (60, 0), (60, -100)], "#3A4FA8", opacity=0.17)
    return at(x, base, body, clip(body, snow and cap, shade), scale=(w / 100, h / 100))


def mesa(x, base, w, h, colour):
    body = path("M-50 0L-35-34L-31-92L-26-100H8L11-88H27L31-80L34-34L50 0Z", colour)
    strata = [rect(-50, y, 100, depth, light(colour, 0.16)) for y, depth in ((-100, 7), (-72, 6), (-54, 3), (-36, 7))]
    return at(x, base, body, clip(body, strata, path("M14-100L17-36L24 0H50V-100Z", "#5A2060", opacity=0.16)),
              scale=(w / 100, h / 100))


def ripples(top, bottom, colour, count, left=0, right=W, opacity=0.55):
    chance = random.Random(count)
    dashes = []
    for _ in range(count):
        near = chance.random()
        x, y = chance.uniform(left, right), top + (bottom - top) * near
        dashes.append(line([(x - 3 - near * 8, y), (x + 3 + near * 8, y)], colour, 0.6 + near, opacity=opacity))
    return dashes


def woods(thing, y, height, spans, seed, pitch=0.5):
    """A row of one kind of tree along each (left, right) span."""
    chance = random.Random(seed)
    return [stand(thing, x + chance.uniform(-3, 3), y + chance.uniform(0, 2), height * chance.uniform(0.7, 1.15))
            for left, right in spans for x in range(left, right, max(3, int(height * pitch)))]


def strewn(things, top, bottom, count, height, keep_clear=lambda x, y: False):
    """Small things over the ground, growing to `height` at the bottom."""
    chance = random.Random(count)
    places = sorted((chance.uniform(top, bottom), chance.uniform(0, W)) for _ in range(count))
    return [stand(chance.choice(things), x, y, height * (0.25 + 0.75 * (y - top) / (bottom - top)),
                  chance.random() < 0.5)
            for y, x in places if not keep_clear(x, y)]


def _foliage(puffs, colour):
    return [[circle(x, y, r, dark(colour, 0.2)) for x, y, r in puffs],
            [circle(x - r * 0.1, y - r * 0.2, r * 0.84, colour) for x, y, r in puffs],
            [ellipse(x - r * 0.3, y - r * 0.52, r * 0.4, r * 0.27, light(colour, 0.25)) for x, y, r in puffs if r > 16]]


def broadleaf(colour, bark=BARK):
    return [path("M-7 0Q-3-8-3.5-45H3.5Q3-8 7 0Z", bark), line("M0-24Q-10-30-15-46M0-30Q10-35 14-48", bark, 3.5),
            _foliage(((-26, -53, 16), (27, -54, 16), (-9, -52, 13), (10, -52, 13), (-18, -72, 18), (18, -73, 18),
                      (0, -81, 19), (0, -64, 17)), colour)]


def bush(colour, bloom=None):
    flowers = [circle(x, y, 5, bloom) for x, y in ((-56, -30), (-30, -52), (-8, -72), (4, -36), (28, -60), (54, -30),
                                                   (-26, -20))]
    return [clip(rect(-100, -110, 200, 110, WHITE), _foliage(((-48, -22, 34), (48, -20, 32), (0, -42, 52)), colour)),
            bloom and flowers]


def pine(colour, snow=None):
    tiers = []
    for tip, hem, half in ((-62, -10, 30), (-82, -35, 24), (-100, -60, 17)):
        bough = path(f"M0 {tip}L{half} {hem}Q0 {hem + 7} {-half} {hem}Z", colour)
        drift = f"M-30 {tip}H30V{hem - 7}q-6 5-12-1q-6-4-11 1q-7 4-13-2q-6-2-11 3L-30 {hem - 6}Z"
        tiers += [bough, clip(bough, snow and path(drift, snow), rect(1, tip, 30, 60, NAVY, opacity=0.16))]
    return [rect(-3.5, -12, 7, 12, dark(BARK, 0.3)), tiers]


def palm(colour, bark="#B98852"):
    frond = [path("M0 0Q22-20 48 8L39 3L38 7L30 0L27 5L20-1L15 3Z", colour),
             line("M0 0Q23-13 46 6", dark(colour, 0.2), 0.8)]
    crown = [at(0, 0, at(0, 0, frond, rotate=angle), scale=(side * size, size))
             for angle, size in ((38, 0.7), (4, 0.9), (-32, 0.82), (-64, 0.6)) for side in (-1, 1)]
    trunk = path("M-5 0Q-4-48 14-82L19-80Q4-46 5 0Z", bark)
    return [trunk, clip(trunk, [line(f"M-8 {y}l32 5", dark(bark, 0.2), 1.2) for y in range(-82, 0, 8)]),
            at(16.5, -82, crown, [circle(x, y, 3, "#7A4E2A") for x, y in ((-3, 3), (3, 3.5), (0, 6))])]


def acacia(colour, bark):
    return [line("M0 0Q2-30-4-46Q-16-60-34-74M-2-42Q14-56 34-70M-4-46Q0-66 2-84", bark, 4.5),
            [at(x, y, path("M-40 0Q-28-15 0-16Q28-15 40 0Q0 6-40 0Z", tone), scale=(w / 40, 1))
             for x, y, w, tone in ((-36, -73, 34, dark(colour, 0.15)), (38, -69, 32, dark(colour, 0.15)),
                                   (0, -83, 46, colour))]]


def cactus(colour):
    course = "M0-6V-90M0-36H-15Q-23-36-23-44V-64M0-50H14Q22-50 22-58V-76"
    return [line(course, dark(colour, 0.22), 15), at(-2, -1, line(course, colour, 10)),
            at(-3.5, -1, line("M0-8V-88M-23-46V-63M22-60V-75", light(colour, 0.3), 1.6)),
            circle(2, -98, 3.4, "#FF7BAC")]


def rock(colour):
    return [polygon([(-80, 0), (-62, -58), (-14, -96), (46, -78), (82, 0)], colour, stroke=colour, width=8),
            polygon([(46, -78), (82, 0), (8, 0), (18, -50)], dark(colour, 0.2), stroke=dark(colour, 0.2), width=8),
            polygon([(-56, -58), (-14, -91), (36, -76), (10, -56)], light(colour, 0.25))]


def tuft(colour):
    return path("M-30 0Q-34-40-60-66Q-20-52-10-22Q-12-66 4-100Q20-60 14-22Q30-54 62-64Q36-36 32 0Z", colour)


def flower(colour, stem="#3E9A3C"):
    return [line("M0 0V-60", stem, 8), [circle(*polar(19, angle, 0, -72), 14, colour) for angle in range(-90, 270, 72)],
            circle(0, -72, 11, "#FFB92E")]


def reeds(colour):
    stems = ((-22, -74), (-4, -100), (17, -84))
    return [at(0, 0, tuft(colour), scale=(0.7, 0.6)),
            [[line(through([(x / 3, 0), (x, y)]), colour, 2.5),
              line([(x * 0.88, y * 0.8), (x * 0.98, y * 0.96)], mix(colour, BARK, 0.6), 7)] for x, y in stems]]
