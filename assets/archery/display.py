"""The archer's aids: the pull hint, the steering pad, the wind meter and the card of hits."""

from archery.equipment import VANE, face
from kit.lettering import heading, text
from kit.palette import CREAM, DEEP, NAVY, ORANGE, SKY, SUN, TEAL, TRACK, WHITE, dark, light
from kit.recipes import picture, sheet
from kit.shapes import GOLD_LETTERS, hand, panel, sparkle
from kit.svg import at, box, circle, line, linear, outlined, path, polygon, rect

BAR_W, BAR_H = 86, 9
GUST = light(SKY, 0.45)
CARD_W, CARD_H = 90, 110
DIGIT_W, DIGIT_H = 42, 39
# The middle of the digit that the game lays over the card's back.
DIGIT_X, DIGIT_Y = 45, 58.5


def pull_hint(frame):
    shaft = path("M-7 8H7V48H17L0 68L-17 48H-7Z", linear(light(SUN, 0.6), ORANGE), stroke=NAVY, width=2)
    return at(37.5, 0, shaft, heading("PULL", 0, 82, 13),
              circle(0, 13 + frame * 10, 7 + frame % 2, WHITE, opacity=0.7), hand(1, 13 + frame * 10, 32, rotate=-38))


def steering_pad():
    """Its rim is where the bow moves fastest."""
    tips = [at(0, 0, polygon([(33, -7), (43, 0), (33, 7)], WHITE, stroke=NAVY, width=1.5), rotate=angle)
            for angle in range(0, 360, 90)]
    return [circle(0, 0, 50, NAVY, opacity=0.22), circle(0, 0, 50, None, stroke=WHITE, width=2, opacity=0.9),
            circle(0, 0, 25, None, stroke=WHITE, width=1.2, stroke_dasharray="2.5 4.05", opacity=0.8), tips,
            circle(0, 0, 7, SUN, stroke=NAVY, width=1.6), circle(-1.8, -2, 2, WHITE, opacity=0.8)]


def wind_meter():
    """Drawn about the point where the two bars start."""
    ticks = [line([(x * BAR_W / 4, -3), (x * BAR_W / 4, 3)], light(DEEP, 0.35), 1) for x in range(-4, 5) if x]
    gusts = [at(side * 24, -15.5, line("M0-2.5H6M1 0.5H10M0 3.5H5", GUST, 1.3), scale=(side, 1)) for side in (-1, 1)]
    return [outlined(NAVY, 1.6, box(0, 0, 206, 18, WHITE, 9), rect(-41, -24, 82, 22, WHITE, 9)),
            rect(-39, -22, 78, 20, DEEP, 7), box(0, 0, 202, 14, linear(DEEP, NAVY), 7), ticks,
            line("M0-5V5", WHITE, 1.2), text("WIND", 0, -14.5, 8, tracking=0.1), gusts]


def wind_bar():
    """The bar that grows to the right."""
    return [rect(0, 0, BAR_W, BAR_H, linear(SUN, ORANGE, TRACK, end=(1, 0))), rect(0, 1, BAR_W, 2, WHITE, opacity=0.4)]


def wind_head():
    return [path("M0.8 1.2L12 10L0.8 18.8Z", SUN, stroke=NAVY, width=1.4), path("M2 4L8 9H2Z", WHITE, opacity=0.5)]


def card(title, colour, *content):
    return [rect(9, 11, 72, 86, NAVY, 10, opacity=0.2), panel(9, 8, 72, 86, colour=colour, header=18, r=10),
            text(title, 45, 17, 7, outline=dark(colour, 0.6), width=0.9, tracking=0.08), content]


def card_front():
    return card("HITS", TEAL, circle(45, 55, 25.6, NAVY), at(45, 55, face()),
                [circle(x, 85, 1.3, dark(CREAM, 0.25)) for x in (39, 45, 51)])


def card_back(*content):
    return card("POINTS", ORANGE, [sparkle(x, y, r, SUN)
                                   for x, y, r in ((18, 36, 4), (72, 35, 3), (18, 82, 3), (72, 81, 4))],
                content)


def flip(first, second):
    """The card turning over. The last frame lies exactly under the face that replaces it."""
    turns = ((first, 0.8), (first, 0.35), (second, 0.2), (second, 0.7), (second, 1))
    return [at(CARD_W / 2, CARD_H / 2, at(-CARD_W / 2, -CARD_H / 2, side), scale=(width, 1 + (1 - width) * 0.12))
            for side, width in turns]


def digit(value):
    """Opaque, to cover the 10 that is printed on the card. Points that keep a combo going are gold."""
    fill = GOLD_LETTERS if value >= 8 else linear(WHITE, GUST)
    return [rect(0, 0, DIGIT_W, DIGIT_H, CREAM),
            heading(str(value), DIGIT_W / 2, DIGIT_H / 2 - 1.5, 26, fill, width=2.4)]


sheet("aw_pull.png", 4, 75, 95, map(pull_hint, range(4)))
picture("aw_controler.png", 104, 104, at(52, 52, steering_pad()))

picture("aw_windback.png", 212, 40, at(106, 27, wind_meter()))
picture("aw_windrightbody.png", BAR_W, BAR_H, wind_bar())
picture("aw_windleftbody.png", BAR_W, BAR_H, at(BAR_W, 0, wind_bar(), scale=(-1, 1)))
picture("aw_windrighthead.png", 13, 20, wind_head())
picture("aw_windlefthead.png", 13, 20, at(13, 0, wind_head(), scale=(-1, 1)))

picture("aw_arrowscore_back.png", CARD_W, CARD_H, card_front())
picture("aw_arrowscore_back2.png", CARD_W, CARD_H,
        card_back(heading("10", DIGIT_X, DIGIT_Y - 1.5, 24, GOLD_LETTERS, width=2.2, fit=35)))
sheet("aw_arrowscore_1to2.png", 5, CARD_W, CARD_H, flip(card_front(), card_back()))
sheet("aw_arrowscore_2to1.png", 5, CARD_W, CARD_H, flip(card_back(), card_front()))
sheet("aw_arrowscore_font.png", 10, DIGIT_W, DIGIT_H, map(digit, range(10)), margin=0)
picture("aw_arrowscore_past.png", 6, 6, circle(3, 3, 1.7, WHITE, stroke=NAVY, width=0.9))
picture("aw_arrowscore_now.png", 12, 12, circle(6, 6, 4.6, WHITE, opacity=0.75),
        circle(6, 6, 2.9, VANE, stroke=NAVY, width=1.2))
