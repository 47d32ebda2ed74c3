"""The targets, the bow and its arrows."""

from kit.palette import BLUE, CREAM, NAVY, SILVER, SKIN, SUN, TEAL, TRACK, WHITE, WOOD, dark, light
from kit.recipes import picture
from kit.svg import at, circle, ellipse, line, linear, outlined, path, polar, polygon, rect

FACE_RADIUS = 25
# Two rings of each, from the outside in.
RING_COLOURS = (WHITE, "#3A4A66", "#35A5EE", "#F0453A", "#FFD92E")
VANE = "#A6F03C"
BOW_W, BOW_ABOVE, BOW_BELOW = 440, 150, 340


def face():
    """Ten equal rings about the origin."""
    return [circle(0, 0, FACE_RADIUS * (10 - ring) / 10, RING_COLOURS[ring // 2], width=0.3,
                   stroke=light(NAVY, 0.6) if ring in (1, 3) else dark(RING_COLOURS[ring // 2], 0.4))
            for ring in range(10)]


def target():
    legs = [line("M0 20V44", dark(WOOD, 0.35), 3), line("M-16 39H16", dark(WOOD, 0.15), 2.6),
            line("M-12 18L-20 48M12 18L20 48", WOOD, 4)]
    return [ellipse(0, 49, 30, 4, NAVY, opacity=0.2), outlined(NAVY, 1.2, legs),
            circle(0, 0, FACE_RADIUS + 2.6, "#D9A552", stroke=NAVY, width=1.6), face()]


def sight():
    """Open in the middle, so that the smallest target still shows."""
    ticks = [line([polar(8, angle), polar(13, angle)], VANE, 1.1) for angle in range(0, 360, 90)]
    return [outlined(NAVY, 0.7, circle(0, 0, 13, None, stroke=VANE, width=1.6), ticks),
            circle(0, 0, 1.1, VANE, stroke=NAVY, width=0.6)]


def _limbs():
    upper = "M-90-22C-90-60-76-92-82-118Q-85-128-92-132L-88-136Q-78-131-74-118C-66-90-76-58-77-22Z"
    lower = "M-49 160C-56 200-50 240-64 276Q-68 286-76 290L-71 295Q-60 290-54 278C-37 240-39 200-33 162Z"
    return [outlined(NAVY, 1.8, path(upper + lower, linear(WHITE, SILVER, end=(1, 0)))),
            line("M-83.5-32C-82-60-73-86-76-108M-42 178C-46 206-44 236-53 262", TRACK, 3)]


def _riser():
    """It bends well away from the sight, which starts up to 49 points beside the target."""
    body = ("M-92-30H-75L-75 22Q-72 62-24 75L-6 77Q-3 82-8 86Q-20 90-20 104L-22 134Q-30 146-31 170H-51Q-52 142-44 126"
            "L-43 96Q-90 78-92 24Z")
    return [outlined(NAVY, 0.7, polygon([(-78, -1.8), (-13, -0.3), (-13, 0.3), (-78, 1.8)], SILVER)),
            path(body, linear(light(TRACK, 0.2), dark(TRACK, 0.3), end=(1, 0)), stroke=NAVY, width=2),
            line("M-88.5-24V24Q-87 52-72 70", WHITE, 1.6, opacity=0.55),
            line("M-82.5 13V26M-80 38Q-76 54-65 64M-55 71L-42 78M-40 146L-41 154", dark(TRACK, 0.75), 4.5),
            [circle(x, y, 3.6, SUN, stroke=NAVY, width=1.3) for x, y in ((-83, -22), (-82, 0), (-41, 164))]]


def _arm():
    shade = dark(SKIN, 0.2)
    forearm = path("M-62 112L-40 140Q-78 190-122 345H-222Q-140 190-62 112Z", SKIN)
    fist = path("M-66 116Q-62 96-44 92L-30 96V136Q-42 146-54 142Z", SKIN)
    fingers = [rect(-36, y, width, 11, SKIN, 5.5, stroke=NAVY, width=1.6)
               for y, width in ((126, 19), (116, 22), (106, 23))]
    return [outlined(NAVY, 2, forearm, fist), path("M-44 143Q-80 192-123 345H-144Q-98 200-52 142Z", shade, opacity=0.6),
            fingers,
            path("M-42 106Q-32 107-22 105Q-13 103-15 97Q-18 92-28 92L-44 91", SKIN, stroke=NAVY, width=1.8),
            path("M-77 126Q-60 132-48 154L-58 171Q-70 148-91 142Z", WHITE, stroke=NAVY, width=2),
            line("M-83 134.5Q-65 140-53.5 161.5", TEAL, 4.5, stroke_linecap="butt"),
            path("M-162 232Q-122 234-92 264L-118 345H-226Z", TEAL, stroke=NAVY, width=2),
            line("M-165 243Q-127 245-97 274", WHITE, 5, stroke_linecap="butt")]


def bow():
    """Drawn about the sight."""
    string = "M-90-133L0 128L-73 292"
    return [_limbs(), _riser(), _arm(), line(string, NAVY, 1.7, opacity=0.45), line(string, CREAM, 0.8), sight()]


def nocked_arrow():
    """Hangs from the sight, with its point far enough below to leave the target clear."""
    vanes = [path(f"M0 100L{side * 7} 109L{side * 9} 127L0 120Z", VANE) for side in (-1, 1)]
    return [outlined(NAVY, 1.3, polygon([(-1, 66), (1, 66), (2, 128), (-2, 128)], SUN),
                     path("M0 56L3.6 68L0 66L-3.6 68Z", SILVER), vanes),
            line("M-7 113L0 106L7 113M-8 120L0 113L8 120", dark(VANE, 0.35), 0.9),
            polygon([(-1.5, 98), (1.5, 98), (2, 128), (-2, 128)], SUN, stroke=NAVY, width=0.8),
            rect(-2.6, 124, 5.2, 7, BLUE, 2, stroke=NAVY, width=1.2)]


def arrow_tail():
    """The arrow as it is seen flying away."""
    vanes = [at(0, 0, path("M-1.6 0L-3.2-11Q0-16 3.2-11L1.6 0Z", tone), rotate=angle)
             for angle, tone in ((0, WHITE), (120, VANE), (240, VANE))]
    return [outlined(NAVY, 1.5, vanes), circle(0, 0, 3.2, BLUE, stroke=NAVY, width=1.4), circle(-0.7, -0.7, 1, WHITE)]


for percent in (100, 80, 60, 40):
    picture(f"aw_target{percent}.png", 64, 110, at(32, 55, target(), scale=percent / 100))
picture("aw_hand1_1.png", BOW_W, BOW_ABOVE, at(BOW_W / 2, BOW_ABOVE, bow()))
picture("aw_hand1_2.png", BOW_W, BOW_BELOW, at(BOW_W / 2, 0, bow()))
picture("aw_arrow1_2.png", 34, 134, at(17, 0, nocked_arrow()))
picture("aw_arrowPoint.png", 34, 34, at(17, 17, arrow_tail()))
