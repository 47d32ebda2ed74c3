"""Dust, the record mark and everything that blazes in a hurdles fever."""

import math
import random

from kit.lettering import heading
from kit.palette import CREAM, MAGENTA, NAVY, ORANGE, RUBY, SAND, SUN, VIOLET, WHITE, dark, light
from kit.recipes import picture, sheet
from kit.shapes import rays, sparkle, star, star_points
from kit.svg import at, circle, ellipse, linear, mask, path, polygon, radial, rect


def dust(frame):
    """The last frame lingers, so it is all but gone."""
    reach, size = 7 + frame * 7, (0.7, 1, 0.85, 0.45)[frame]
    puffs = [(side * reach * far, -r * size - frame * rise, r * size)
             for side in (-1, 1) for far, r, rise in ((0.55, 5, 0.5), (1, 7.5, 1.5), (1.35, 4.5, 3.5))]
    return at(45, 33, [circle(x, y + 1, r, SAND) for x, y, r in puffs],
              [circle(x - 0.6, y - 0.4, r * 0.9, WHITE) for x, y, r in puffs],
              opacity=(1, 0.95, 0.7, 0.25)[frame])


def _flame(frame, scale, fill):
    """A comet's head about the origin, with tongues that stream to the left."""
    tips = [(-40 - 17 * math.cos(tongue * 0.55) + 7 * math.sin(tongue * 2.4 + frame * 2 * math.pi / 3), tongue * 16)
            for tongue in range(-2, 3)]
    tongues = "".join(f"Q{x * 0.7:.1f} {y - 7} {x:.1f} {y - 3}Q{x * 0.75:.1f} {y + 5} {x * 0.5:.1f} {y + 8}"
                      for x, y in tips)
    return at(0, 0, path(f"M-12 41C38 46 40-48-10-43{tongues}Z", fill), scale=scale)


def aura(frame):
    return at(61, 60, _flame(frame, 1, linear((0, ORANGE, 0.55), (0.6, SUN, 0.9), end=(1, 0))),
              _flame(frame + 1, 0.82, linear((0, SUN, 0.6), (0.7, light(SUN, 0.6)), end=(1, 0))),
              _flame(frame + 2, 0.6, linear((0, CREAM, 0.5), (0.6, WHITE), end=(1, 0))))


def slipstream(frame):
    chance = random.Random(frame)
    streaks = [rect(chance.uniform(8, 50), y + chance.uniform(-4, 4), chance.uniform(28, 44), 1.8,
                    linear((0, WHITE, 0), (1, WHITE, 0.9), end=(1, 0)), 0.9) for y in range(30, 100, 16)]
    return [streaks,
            [sparkle(chance.uniform(20, 115), y, chance.uniform(3, 6), light(SUN, 0.6)) for y in (18, 30, 88, 102)]]


def fever_sky():
    """640 points wide, of which 140 to 620 rest on the screen; the frayed ends show only while it slides."""
    chance = random.Random(7)
    streaks = [rect(chance.uniform(40, 560), y, chance.uniform(70, 190), chance.choice((2, 3, 5)),
                    linear((0, WHITE, 0), (1, light(SUN, 0.6), 0.55), end=(1, 0)), 3) for y in range(8, 320, 13)]
    stars = [at(x, chance.uniform(30, 150), polygon(star_points(0, 0, chance.uniform(5, 12)), light(SUN, 0.4)),
                rotate=chance.uniform(0, 72), opacity=0.6) for x in range(170, 620, 48)]
    frayed = [rect(left, y, right - left, 16.5, WHITE, 8) for y in range(0, 320, 16)
              for left, right in [(chance.uniform(0, 120), chance.uniform(629, 640))]]
    blaze = linear((0, dark(VIOLET, 0.2)), (0.33, MAGENTA), (0.62, ORANGE), (1, dark(MAGENTA, 0.45)))
    return mask(frayed, rect(0, 0, 640, 320, blaze),
                rays(230, 170, 520, WHITE, 16, opacity=0.11),
                ellipse(230, 170, 190, 120, radial((0, SUN, 0.4), (1, SUN, 0))),
                streaks, stars)


def record_mark():
    """Drawn right of its centre, to clear the pause button."""
    return [rect(66, 3, 77, 16, linear(light(RUBY, 0.2), RUBY), 8, stroke=NAVY, width=1.5), star(69, 10.5, 9.5),
            heading("NEW BEST!", 109, 10.6, 7.5, fit=56)]


sheet("hw_landing.png", 4, 90, 35, map(dust, range(4)))
sheet("hw_zero_back.png", 3, 90, 120, map(aura, range(3)))
sheet("hw_zero_front.png", 3, 125, 125, map(slipstream, range(3)))
picture("hw_zero.png", 320, 160, at(0, 0, fever_sky(), scale=0.5))
picture("hw_max.png", 146, 22, record_mark())
