"""The bands of scenery behind the track, drawn in screen points. All but the near one are stored at half size.

The game doubles those without smoothing, so their curves are blurred a little here.
"""

from kit.lettering import text
from kit.palette import BLUE, CREAM, FESTIVE, GRASS, HAZE, ORANGE, SKY, SUN, TEAL, TRACK, WHITE, dark, light, mix
from kit.recipes import atlas
from kit.shapes import cloud, star_points
from kit.svg import at, blur, circle, line, linear, path, polygon, radial, rect
from scenery.landscape import glow, peak
from scenery.stadium import bunting, crowd, floodlight, tree

# Near pieces are placed by their middles but advance by their own widths, so only equal widths leave no gap. The 2 %
# they are stretched by must also cover a refill's slip of up to 3.7 points. As the overlap varies, the outer
# 10 points of every piece hold nothing but level lines.
NEAR_W, NEAR_H = 240, 130

# The boards' band is centred 134 above the bottom of the screen and carries the ground all the way down.
BOARDS_W, BOARDS_H, BOARDS_PERIOD = 574, 268, 573
BOARDS_TOP, LAWN_TOP, POOL_TOP = 108, 128, 152


def pale(colour, share=0.35):
    return mix(colour, HAZE, share)


def far():
    peaks = [peak(x, 160, w, h, pale(BLUE, haze)) for x, w, h, haze in (
        (20, 200, 84, 0.76), (215, 210, 92, 0.76), (440, 220, 86, 0.76), (115, 220, 108, 0.62), (335, 240, 116, 0.62))]
    return [rect(0, 0, 480, 180, linear("#3FA9EE", SKY, HAZE)),
            circle(130, 44, 70, radial((0.2, WHITE, 0.75), (1, WHITE, 0))),
            blur(0.9, circle(130, 44, 17, "#FFF8D0"), peaks,
                 path("M-10 146Q60 128 150 146T320 142 490 138V200H-10Z", pale(GRASS, 0.5))),
            rect(0, 170, 480, 150, pale(GRASS, 0.3))]


def clouds():
    return blur(0.8, cloud(62, 48, 88), cloud(196, 24, 54, opacity=0.75), cloud(310, 56, 72),
                cloud(422, 30, 60, opacity=0.85))


def _board(index, w):
    """Tone on tone, since the hurdles' bars pass in front of it."""
    colour = pale(TEAL if index % 2 else BLUE, 0.42)
    ink = light(colour, 0.55)
    words = ("ARVENDAL", None, "SUMMER GAMES", None)[index]
    stars = [polygon(star_points(w / 2 + step * 24, 10.5, 6), ink) for step in (-1, 0, 1)]
    lettering = words and text(words, w / 2, 10, 10, ink, tracking=0.1)
    return [rect(0, 0, w + 1, 20, colour), blur(0.4, lettering or stars)]


def boards():
    quarter, stripe = BOARDS_PERIOD / 4, BOARDS_PERIOD / 8
    mown = [polygon([(x, LAWN_TOP), (x + stripe / 2, LAWN_TOP), (x + stripe / 2 - 14, POOL_TOP), (x - 14, POOL_TOP)],
                    light(GRASS, 0.28))
            for x in (step * stripe for step in range(9))]
    waves = [at(step * stripe + row % 2 * stripe / 2, POOL_TOP + 18 + row * 21,
                line("M-14 0q3.5 4 7 0q3.5 4 7 0q3.5 4 7 0", WHITE, 1.6), scale=0.8 + row * 0.12,
                opacity=0.55 - row * 0.07)
             for row in range(5) for step in range(9)]
    return [rect(0, LAWN_TOP, BOARDS_W, POOL_TOP - LAWN_TOP, light(GRASS, 0.14)), mown,
            rect(0, LAWN_TOP, BOARDS_W, 3, dark(GRASS, 0.15)),
            [at(index * quarter, BOARDS_TOP, _board(index, quarter)) for index in range(4)],
            rect(0, BOARDS_TOP - 1, BOARDS_W, 2, WHITE),
            rect(0, POOL_TOP, BOARDS_W, BOARDS_H - POOL_TOP, linear("#6FD6EE", "#2FA3E0", "#1F6FC0")), waves,
            rect(0, POOL_TOP - 2, BOARDS_W, 5, CREAM), rect(0, POOL_TOP + 3, BOARDS_W, 4, "#45B4D8")]


def _flag(x, base, colour, h=18):
    return at(x, base, line([(0, 0), (0, -h)], WHITE, 1.2),
              path(f"M0.6 {-h}q7 0 13 4.5q-6 3-13 4Z", pale(colour, 0.15)))


def grandstand():
    top = 62
    aisles = [[rect(x, top, 12, 48, pale(BLUE, 0.72)),
               [rect(x, y, 12, 1.5, pale(BLUE, 0.55)) for y in range(top + 4, 110, 4)]]
              for x in (0, NEAR_W - 12)]
    awning = [path(f"M{x} 50h20v9q-10 8-20 0Z", WHITE if index % 2 else pale(TRACK, 0.22))
              for index, x in enumerate(range(10, NEAR_W - 10, 20))]
    return [rect(0, top - 6, NEAR_W, NEAR_H, pale(BLUE, 0.45)), crowd(4, NEAR_W, top, 6, 0.55), aisles,
            rect(0, 56, NEAR_W, 12, linear((0, BLUE, 0.35), (1, BLUE, 0))),
            [_flag(x, 50, colour) for x, colour in ((50, SUN), (120, TEAL), (190, TRACK))],
            rect(0, 50, NEAR_W, 9, WHITE), awning, rect(0, 48, NEAR_W, 3, CREAM)]


def _park(*landmark):
    """A landmark among trees, behind a hedge."""
    trees = [tree(x, 106, h, pale(GRASS, haze))
             for x, h, haze in ((56, 40, 0.42), (186, 42, 0.42), (32, 48, 0.25), (210, 46, 0.25))]
    hedge = pale(dark(GRASS, 0.15), 0.3)
    return [trees, landmark, rect(0, 99, NEAR_W, 31, hedge),
            [circle(x, 101, 6, hedge) for x in range(16, NEAR_W - 12, 9)],
            [circle(x, 101 + x % 3 * 1.5, 1.2, pale(FESTIVE[x % 5], 0.2)) for x in range(16, NEAR_W - 12, 7)]]


def scoreboard():
    steel, screen = pale(BLUE, 0.5), pale(dark(BLUE, 0.4), 0.25)
    return _park(floodlight(52, 104, 80), floodlight(188, 104, 80), rect(92, 70, 6, 34, steel),
                 rect(142, 70, 6, 34, steel),
                 rect(72, 24, 96, 54, steel, 5), rect(76, 28, 88, 46, screen, 3),
                 text("GO! GO!", 120, 45, 13, light(SUN, 0.35), slant=8),
                 text("HURDLES FINAL", 120, 64, 6, HAZE, tracking=0.1),
                 _flag(82, 24, TRACK), _flag(120, 24, SUN), _flag(154, 24, TEAL))


def cauldron():
    stone, shade = CREAM, pale(BLUE, 0.75)
    flame = "M0 0C-17 0-20-14-12-25Q-10-19-6-18C-9-28-3-35 3-40Q3-29 10-23Q13-25 13-29C22-16 17 0 0 0Z"
    return _park(bunting(66, 116, 62, 6, 5, 7), bunting(124, 174, 62, 6, 5, 7),
                 _flag(66, 104, TEAL, 56), _flag(174, 104, TRACK, 56),
                 glow(120, 30, 30, SUN),
                 at(120, 43, path(flame, pale(ORANGE, 0.08)), at(0, 0, path(flame, light(SUN, 0.3)), scale=0.6)),
                 path("M113 52H127L131 92H109Z", stone), path("M122 52H127L131 92H124Z", shade),
                 path("M98 42H142Q138 56 120 56T98 42Z", pale(SUN, 0.15)), rect(95, 40, 50, 4, light(SUN, 0.5), 2),
                 rect(100, 86, 40, 7, stone, 1), rect(90, 92, 60, 10, light(shade), 1))


def clock_gate():
    wall, roof = light(mix(CREAM, ORANGE, 0.15), 0.1), pale(TRACK, 0.25)
    arches = [path(f"M{x - 6} 104V82a6 6 0 0 1 12 0V104Z", pale(BLUE, 0.5)) for x in (76, 94, 146, 164)]
    return _park(rect(64, 68, 112, 36, wall), polygon([(58, 69), (68, 56), (172, 56), (182, 69)], roof), arches,
                 rect(104, 34, 32, 70, CREAM), rect(131, 34, 5, 70, dark(CREAM, 0.08)), _flag(120, 16, SUN, 14),
                 polygon([(99, 35), (120, 13), (141, 35)], roof),
                 path("M111 104V80a9 9 0 0 1 18 0V104Z", pale(BLUE, 0.4)),
                 circle(120, 50, 10, WHITE, stroke=pale(BLUE, 0.3), width=2),
                 line("M120 44V50L124.5 52.5", pale(BLUE, 0.1), 1.5))


def _halved(w, h, drawing):
    return w / 2, h / 2, at(0, 0, drawing, scale=0.5)


atlas("trackbg.plist", {
    "farback1.png": _halved(480, 320, far()),
    "normalback1_cloud.png": _halved(480, 82, clouds()),
    "back1_ad1.png": _halved(BOARDS_W, BOARDS_H, boards()),
    **{f"closeback1_{number}.png": (NEAR_W, NEAR_H, piece())
       for number, piece in enumerate((grandstand, scoreboard, cauldron, clock_gate), 1)}})
