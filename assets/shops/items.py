"""The item shop, and each item twice: as its card in the shop and as its badge in a round."""

from hub.frames import PANEL_H, PANEL_W, caption, field, hub_panel, signed, up
from kit.emblems import BALL, BOLT, HURDLE, PADLOCK, TARGET, TICK, emblem
from kit.lettering import heading, text
from kit.palette import (BLUE, CREAM, DEEP, GRASS, NAVY, ORANGE, RUBY, SAND, SILVER, SKY, SUN, TEAL, TRACK, VIOLET,
                         WHITE, dark, light)
from kit.recipes import picture
from kit.shapes import GOLD_LETTERS, coin, rays, star, star_points
from kit.svg import arc, at, circle, clip, ellipse, line, outlined, path, polar, polygon, radial, rect


def edged(*drawing):
    return outlined(NAVY, 0.9, drawing)


def lessened(drawing):
    return [at(-1, -0.5, drawing), at(7, 5, edged(path("M-2-5H2V0H5L0 5.5L-5 0H-2Z", SUN)))]


SHIELD_PATH = "M0-10Q4-7.5 8.5-7.5Q9.5 5 0 10Q-9.5 5-8.5-7.5Q-4-7.5 0-10Z"
BIRD = [polygon([(-6, 1), (-11, -3), (-10, 3)], dark(SKY, 0.3)), ellipse(-0.5, 2, 7, 5.2, SKY),
        circle(4.5, -3, 4.2, SKY),
        polygon([(8, -4.4), (12, -2.6), (8, -1.2)], SUN), ellipse(2, 3.6, 3.8, 3, WHITE),
        path("M1 1Q-1-9-7-8Q-7 0-3 3Z", dark(SKY, 0.3)), circle(5.5, -3.8, 1, NAVY)]

# Drawn about the origin with a radius of 10.
SIGNS = {
    "exp": [star(-1, -1.5, 10.5), heading("×2", 5, 5.5, 7.5, tracking=-0.04)],
    "shield": [edged(path(SHIELD_PATH, SILVER)), at(0, 0, path(SHIELD_PATH, BLUE), scale=0.76),
               path("M0-7.6Q3-5.7 6.5-5.7Q7.2 3.8 0 7.6Z", dark(BLUE, 0.25)),
               polygon(star_points(0, -0.3, 4.4), WHITE)],
    "time": [edged(rect(-2.5, -11, 5, 3.5, TRACK, 1), circle(0, 1, 8.8, TRACK)), circle(0, 1, 6.8, WHITE),
             path(arc(0, 1, 6, -90, 20) + "L0 1Z", light(GRASS, 0.3)), line("M0-3.5V1L3.5 2.3", NAVY, 1.3),
             edged(line("M8.5 3.5V9.5M5.5 6.5H11.5", SUN, 2.2))],
    "wind": [edged(line("M-10-3H1A3 3 0 1 0-2-6.5M-8 1.5H7A3 3 0 1 0 4.5-3M-10 6H-2", WHITE, 2)),
             heading("3", 6, 6.5, 7.5, GOLD_LETTERS)],
    "vibration": [edged(at(0, 0, TARGET, scale=0.8)),
                  [at(0, 0, edged(polygon([(11, -2.8), (6.5, 0), (11, 2.8)], SUN)), rotate=angle)
                   for angle in range(0, 360, 90)]],
    "bird": lessened(edged(BIRD)),
    "large": [edged(circle(0, 0, 6, light(SKY, 0.7), stroke=TRACK, width=1.8)),
              line("M-3.2 0H3.2M0-3.2V3.2", NAVY, 1.1),
              [at(0, 0, edged(polygon([(9.3, -3), (13, 0), (9.3, 3)], SUN)), rotate=angle)
               for angle in range(45, 360, 90)]],
    "tipin": [outlined(NAVY, 0.7, line("M-6 3L-4 10H4L6 3M-2.5 3L2 10M2.5 3L-2 10", WHITE, 1)),
              edged(at(1.5, -4.5, BALL, scale=0.6)), edged(line("M-7.5 2.5H7.5", TRACK, 2)),
              edged(line("M-11-3Q-11-9-6.5-9", SUN, 1.6))],
    "longguide": [[edged(circle(*polar(10, angle, 2, 4), 1.3, WHITE)) for angle in range(218, 370, 28)],
                  edged(at(-7, 5, BALL, scale=0.55))],
    "highhurdle": lessened(edged(at(0, 0, HURDLE, scale=(0.85, 1.1)))),
    "wideview": [edged([[rect(side * 4.6 - 2.8, -8, 5.6, 10, dark(SILVER, 0.45), 2), circle(side * 5.6, 3.5, 5, SILVER)]
                        for side in (-1, 1)], rect(-3, -4.5, 6, 4, dark(SILVER, 0.6))),
                 [[circle(side * 5.6, 3.5, 3.4, SKY, stroke=NAVY, width=0.7), circle(side * 5.6 - 1, 2.4, 1, WHITE)]
                  for side in (-1, 1)]],
}

ITEMS = (
    ("exp", "DOUBLE EXP", 400, VIOLET),
    ("shield", "SHIELD", 1000, TEAL),
    ("time", "EXTRA TIME", 1600, SKY),
    ("wind", "EXACT WIND", 700, BLUE),
    ("vibration", "STEADY AIM", 1300, GRASS),
    ("bird", "FEWER BIRDS", 700, ORANGE),
    ("large", "BIG SIGHTS", 1300, GRASS),
    ("tipin", "TIP-IN", 700, BLUE),
    ("longguide", "LONG GUIDE", 1300, GRASS),
    ("highhurdle", "LOW HURDLES", 700, BLUE),
    ("wideview", "WIDE VIEW", 1300, ORANGE),
)


def backlight(colour):
    return radial(light(colour, 0.55), colour, radius=0.65)


def card(sign, name, price, colour):
    inside = rect(2, 2, 66, 66, CREAM, 8)
    return [rect(0, 0, 70, 70, NAVY, 10),
            clip(inside, rect(0, 0, 70, 53, backlight(colour)), rays(35, 23, 50, WHITE, 10, opacity=0.16),
                 rect(0, 53, 70, 17, WHITE),
                 rect(0, 52.5, 70, 1.2, NAVY)),
            at(35, 22, sign, scale=1.55), heading(name, 35, 46, 6.5, fit=60),
            coin(17, 60.7, 5.5), text(str(price), 42, 60.8, 8.5, NAVY)]


def badge(sign, colour):
    return [circle(26, 26, 24.5, WHITE, stroke=NAVY, width=2), circle(26, 26, 21, backlight(colour)),
            at(26, 26, sign, scale=1.45)]


def description_well():
    """The game writes one line into it, and only once an item has been touched."""
    return [rect(9, up(87), 248, 37, dark(DEEP, 0.7), 8), rect(11, up(75.5), 244, 23.5, DEEP, 6),
            caption("TAP AN ITEM TO SEE WHAT IT DOES", 133, up(81), 5.5, light(SKY, 0.5))]


for key, name, price, colour in ITEMS:
    picture(f"item_{key}1.png", 70, 70, card(SIGNS[key], name, price, colour))
    picture(f"item_{key}1_1.png", 52, 52, badge(SIGNS[key], colour))

picture("item_lock.png", 70, 70, rect(0, 0, 70, 70, NAVY, 10, opacity=0.55), emblem(PADLOCK, 35, 23, 13))
picture("item_check.png", 26, 26, circle(13, 13, 11.5, WHITE, stroke=NAVY, width=1.6), circle(13, 13, 9.3, GRASS),
        emblem(TICK, 13, 13, 6.2))

picture("itemshop_back.png", PANEL_W, PANEL_H, hub_panel("ITEMS", TEAL, signed(BOLT), header=42),
        heading("PICK UP TO 3", 252, 21, 8, GOLD_LETTERS, align="right"), description_well(),
        caption("TOTAL", 22, up(24), 11, NAVY, align="left"), field(122, 236, up(24), 26, SAND), coin(126, up(24), 13))

# During the sale this covers the total's well: the full price stands at x 135 and the reduced one at x 201.
picture("itemshop_totalsale.png", 230, 32, rect(78, 0, 152, 29, CREAM), field(78, 222, 14, 26, light(SUN, 0.55)),
        coin(80, 14, 11), polygon([(143, 9.5), (150, 14), (143, 18.5)], TRACK, stroke=TRACK, width=1.5))
picture("itemshop_sale.png", 80, 36, line([(23, 28.5), (67, 23.5)], RUBY, 1.5),
        at(48, 10.5, rect(-27, -6, 54, 12, RUBY, 5, stroke=NAVY, width=1.3), text("30% OFF", 0, 0, 6.5), rotate=-4))
