"""The cheers, hints and particles of a basketball round."""

from kit.lettering import BOLD, heading, text
from kit.palette import BLUE, GRASS, MAGENTA, NAVY, ORANGE, SKY, SUN, WHITE, dark, light
from kit.recipes import particles, picture, sheet
from kit.shapes import GOLD_LETTERS, hand, sparkle, star, star_points
from kit.svg import arc, at, circle, line, linear, outlined, path, polar, polygon, radial, rect

POP = (0.35, 0.8, 1.08, 0.95, 1.02, 1)


def clover():
    leaf = "M0 0C-9-6-12-15-5.5-16.5Q-1.5-17 0-13.5Q1.5-17 5.5-16.5C12-15 9-6 0 0Z"
    leaves = [at(0, 0, path(leaf, light(GRASS, turn % 2 * 0.25)), line("M0-2V-10", dark(GRASS, 0.3), 1),
                 rotate=45 + turn * 90)
              for turn in range(4)]
    return outlined(NAVY, 1.5, leaves)


def cheer(word, badge, colour, frame):
    """The last frame stays on screen, so the burst settles into a badge."""
    sparks = [sparkle(*polar(24 + frame * 5.2 - spark % 2 * 7, spark * 45 + 20), 6 - frame * 0.4 - spark % 2 * 1.5,
                      SUN if spark % 2 else WHITE) for spark in range(8)]
    burst = at(0, 0, polygon(star_points(0, 0, 39, 0.76, 12), radial(light(colour, 0.6), colour), stroke=NAVY, width=2),
               rotate=frame * 6)
    ring = frame < 5 and circle(0, 0, 22 + frame * 8.5, None, stroke=WHITE, width=5 - frame, opacity=1 - frame * 0.18)
    return at(60, 60, ring, frame and sparks,
              at(0, 0, burst, at(0, -17, badge), heading(word, 0, 9, 19, GOLD_LETTERS, slant=8, width=2.8, fit=94),
                 scale=POP[frame], rotate=-7))


def tip_in_whirl(frame):
    swirls = [[line(arc(0, 0, 21, start, start + 75), SKY, 5), line(arc(0, 0, 21, start + 25, start + 75), WHITE, 2.2),
               line(arc(0, 0, 28, start + 50, start + 95), light(SKY, 0.5), 2),
               sparkle(*polar(30, start + 110), 5, SUN)]
              for start in (0, 120, 240)]
    return at(38.5, 38.5, circle(0, 0, 34, radial((0.35, WHITE), (0.6, SKY, 0.6), (1, SKY, 0))), swirls,
              rotate=frame * 30)


def plaque(w, h):
    return [rect(0, 0, w, h, NAVY, 12), rect(2.5, 2.5, w - 5, h - 5, linear(dark(BLUE, 0.45), dark(BLUE, 0.7)), 9.5,
                                             stroke=SUN, width=1.5)]


def touch_here():
    return [circle(100, 70, 52, NAVY, opacity=0.45),
            circle(100, 70, 52, None, stroke=WHITE, width=3, stroke_dasharray="8 8.33"),
            circle(100, 70, 17, None, stroke=SUN, width=2.5), circle(100, 70, 9, SUN), hand(100, 68, 42),
            at(12, 104, plaque(176, 36)), heading("TOUCH HERE", 100, 116, 11, GOLD_LETTERS),
            text("and keep away from the edges", 100, 130, 6.5, face=BOLD)]


sheet("clean.png", 3, 120, 120, [cheer("CLEAN!", star(0, 0, 14, WHITE), BLUE, frame) for frame in range(6)])
sheet("lucky.png", 3, 120, 120, [cheer("LUCKY!", clover(), MAGENTA, frame) for frame in range(6)])
sheet("moveeffect.png", 4, 77, 77, map(tip_in_whirl, range(4)))
picture("touchhere.png", 200, 140, touch_here())
picture("tipbox.png", 222, 46, plaque(222, 46))
picture("miniround_back.png", 160, 120, plaque(160, 120),
        [line([(12, y), (148, y)], BLUE, 1) for y in range(24, 110, 16)])

picture("ball_spark.png", 16, 16, circle(8, 8, 6, radial((0, WHITE, 0.7), (1, WHITE, 0))), sparkle(8, 8, 7.5))
picture("ball_puff.png", 24, 24, circle(12, 12, 11.5, radial((0.55, WHITE), (1, WHITE, 0))))

particles("ballback.plist", "ball_spark.png", maxParticles=14, rate=400, duration=0.04, life=0.4, lifeVariance=0.08,
          angleVariance=180, speed=95, speedVariance=20, startSize=17, startSizeVariance=4, endSize=4, spin=120,
          startColor=(WHITE, 1), endColor=(SUN, 0.4))
particles("balldisappeareffect.plist", "ball_puff.png", maxParticles=14, rate=400, duration=0.04, life=0.45,
          lifeVariance=0.1, angleVariance=180, speed=42, speedVariance=16, gravityY=60, spreadX=5, spreadY=5,
          startSize=20, startSizeVariance=4, endSize=9, startColor=(WHITE, 0.95), endColor=(WHITE, 0))
particles("zeroball.plist", "ball_puff.png", maxParticles=60, duration=-1, life=0.42, lifeVariance=0.1, angle=90,
          angleVariance=180, speed=18, speedVariance=12, gravityY=90, spreadX=4, spreadY=4, startSize=24,
          startSizeVariance=5, endSize=5, startColor=(SUN, 0.4), endColor=(ORANGE, 0.25))
