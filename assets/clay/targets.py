"""What flies over the range, and what is left of it after a hit."""

import math

from kit.palette import CREAM, NAVY, ORANGE, SILVER, SUN, TRACK, WHITE, dark, light
from kit.recipes import particles, picture, sheet
from kit.shapes import sparkle, star_points
from kit.svg import at, circle, ellipse, line, outlined, path, polar, polygon, radial

# The game tints a dish's shards with the same colours.
DISH_COLOURS = ("#DC449E", "#FF7B13", "#43B2E4")
BIRD_COLOURS = ((WHITE, SILVER), (SUN, ORANGE))
FLAP_FRAMES = 10


def dish(colour, frame=0):
    """Three frames make one turn: the glint travels round the rim."""
    turn = 30 + frame * 120
    glint = [(6.3 * x, 0.2 + 2.7 * y) for x, y in (polar(1, turn + step) for step in range(0, 61, 15))]
    return at(0, 0, outlined(NAVY, 0.9, ellipse(0, 1, 8, 3.4, colour), ellipse(0, -0.1, 8, 3.3, light(colour, 0.35)),
                             ellipse(0, -1.7, 5, 2.6, colour)),
              ellipse(0, -1, 5.2, 2.3, colour), ellipse(0, -1.9, 4.9, 2.2, light(colour, 0.55)),
              ellipse(0, -2.1, 2.5, 1, WHITE), line(glint, WHITE, 0.9), rotate=(-4, 0, 4, 0)[frame])


def bird(body, wing, frame=0):
    """Flying to the right."""
    beat = math.cos(2 * math.pi * frame / FLAP_FRAMES)
    spread = math.copysign(max(abs(beat), 0.3), beat)
    feathers = "M4 0Q4-6-2-8.2L-10-8.6L-7.5-6.2L-10-5.4L-6.5-3.4L-8-2.2L-4 0Z"
    trunk = [path("M-8-1.5L-18-4L-15.5 0L-18 3L-8 3Z", wing), ellipse(0, 1, 10.5, 4.8, body),
             circle(10, -1.6, 4.6, body),
             polygon([(13.5, -3.2), (19, -1.2), (13.5, 0.6)], TRACK)]
    return at(0, beat * 0.6, at(3, -0.5, path(feathers, dark(wing, 0.2), stroke=NAVY, width=0.9),
                                scale=(0.9, spread * 0.9)),
              outlined(NAVY, 0.9, trunk), path("M-6 3.6Q3 7.6 9.6 2.6Q3 4.6-6 3.6Z", wing),
              circle(11, -2.6, 1.2, NAVY), circle(11.3, -3, 0.4, WHITE), circle(9.6, 0.2, 1.2, "#FF9CA8"),
              at(0, 0, path(feathers, wing, stroke=NAVY, width=0.9), scale=(1, spread)))


def burst(frame):
    reach, fade = (12, 20, 27, 32, 35)[frame], (1, 1, 0.9, 0.6, 0.3)[frame]
    flash = (17, 27, 13, 0, 0)[frame]
    puffs = [circle(*polar(reach * (0.62 + puff % 2 * 0.14), puff * 45 + 12), (4, 8, 8, 6, 3.5)[frame] - puff % 2 * 1.5,
                    CREAM)
             for puff in range(8)]
    sparks = [line([polar(reach + 3, angle), polar(reach + 11 - frame, angle)], SUN, 2.6 - frame * 0.4)
              for angle in range(-10, 350, 45)]
    return at(0, 0, puffs, sparks,
              flash and [polygon(star_points(0, 0, flash, 0.55, 8), SUN, stroke=ORANGE, width=1.5),
                         polygon(star_points(0, 0, flash * 0.62, 0.55, 8), WHITE)], opacity=fade)


for number, tone in enumerate(DISH_COLOURS, 1):
    sheet(f"ak_dish{number}.png", 4, 19, 12, [at(9.5, 6.2, dish(tone, frame)) for frame in range(4)])
for number, plumage in enumerate(BIRD_COLOURS, 1):
    sheet(f"ak_bird{number}.png", 11, 42, 20, [at(21, 10, bird(*plumage, frame)) for frame in range(11)])
sheet("ak_dish_bomb.png", 5, 95, 95, [at(47.5, 47.5, burst(frame)) for frame in range(5)])

picture("ak_shard.png", 12, 12, polygon([(1.5, 3), (10.5, 1.5), (8.5, 7), (4.5, 10.5)], WHITE, stroke="#555555",
                                        width=1.2),
        polygon([(9.6, 2.4), (8, 6.7), (4.7, 9.5), (5.6, 5.4)], "#C8C8C8"))
particles("cw_dishbreak.plist", "ak_shard.png", maxParticles=14, rate=1000, duration=0.02, life=0.65, lifeVariance=0.2,
          angle=90, angleVariance=180, speed=95, speedVariance=45, gravityY=-300, startSize=9, startSizeVariance=3,
          endSize=2,
          spin=0, spinVariance=500, spreadX=5, spreadY=2, startColor=(WHITE, 1), endColor=(WHITE, 1))

picture("ak_glint.png", 16, 16, circle(8, 8, 8, radial((0, WHITE, 0.8), (1, WHITE, 0))), sparkle(8, 8, 6))
particles("ak_dishshadow.plist", "ak_glint.png", maxParticles=24, rate=60, duration=-1, life=0.3, lifeVariance=0.06,
          angle=90, angleVariance=180, speed=8, startSize=15, startSizeVariance=3, endSize=3, spreadY=1.5,
          startColor=(light(SUN, 0.4), 0.8), endColor=(ORANGE, 0), additive=True)
