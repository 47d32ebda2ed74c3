"""The head-up display that all four events share."""

import math

from kit.lettering import heading, text
from kit.palette import BLUE, DEEP, GRASS, MAGENTA, NAVY, ORANGE, RUBY, SILVER, SKY, SUN, WHITE, dark, light, mix
from kit.recipes import picture, sheet
from kit.shapes import GOLD_LETTERS, coin, sparkle, star_points
from kit.svg import arc, at, box, circle, clip, ellipse, line, linear, outlined, polar, polygon, rect

ALARM = "#FF4545"
FEVER_FILL = linear(SUN, ORANGE, MAGENTA, end=(1, 0))
GAUGE_W, GAUGE_H = 170, 13
COIN_FRAMES = 6
MASK_W, MASK_H = 280, 340
SHAKE = 6


def stopwatch(case, face):
    """Drawn about the middle of its face, where the seconds are written."""
    buttons = [at(0, 0, rect(-3, -30, 6, 6, SILVER, 1.5), rotate=angle) for angle in (-42, 42)]
    ticks = [line([polar(18.6, angle), polar(20, angle)], WHITE, 1.1, opacity=0.6) for angle in range(0, 360, 30)]
    return [outlined(NAVY, 2, buttons, rect(-2.5, -31, 5, 7, SILVER), rect(-6.5, -35, 13, 5.5, case, 2.2),
                     circle(0, 0, 26.5, linear(light(case, 0.35), case, dark(case, 0.25)))),
            line(arc(0, 0, 24.3, 200, 250), WHITE, 1.6, opacity=0.8),
            circle(0, 0, 21.8, linear(dark(face, 0.3), face), stroke=NAVY, width=1.2), ticks]


def clock(*drawing, **style):
    return at(42.5, 40.5, drawing, **style)


def ringing(side):
    middle = 270 + side * 70
    waves = [line(arc(0, 0, radius, middle - 11, middle + 11), WHITE, 1.8) for radius in (32.5, 37.5)]
    return clock(outlined(NAVY, 1, waves), stopwatch(ORANGE, ALARM if side > 0 else RUBY), rotate=side * 7)


def gauge_back():
    return [box(0, 0, GAUGE_W + 7, GAUGE_H + 7, WHITE, 10, stroke=NAVY, width=1.8),
            box(0, 0, GAUGE_W + 1.6, GAUGE_H + 1.6, linear(NAVY, DEEP), 8),
            text("FEVER", 0, 0, 7.5, light(DEEP, 0.4), tracking=0.25)]


def gauge_front():
    bar = box(0, 0, GAUGE_W, GAUGE_H, FEVER_FILL, 7)
    stripes = [polygon([(x, -7), (x + 6, -7), (x - 1, 7), (x - 7, 7)], WHITE, opacity=0.16) for x in range(-84, 96, 12)]
    return [bar, clip(bar, stripes), box(0, -3.6, GAUGE_W - 9, 2.6, WHITE, 1.3, opacity=0.45),
            text("FEVER", 0, 0, 7.5, tracking=0.25, outline=NAVY, width=1)]


def spinning_coin(frame):
    turn = math.pi * frame / COIN_FRAMES
    width, depth = max(abs(math.cos(turn)), 0.06), 2.2 * math.sin(turn)
    side = 1 if frame <= COIN_FRAMES / 2 else -1
    rim = [ellipse(-side * depth, 0, 12.3 * width, 12.3, dark(SUN, 0.35)), box(0, 0, 2 * depth, 24.6, dark(SUN, 0.35)),
           ellipse(side * depth, 0, 12.3 * width, 12.3, SUN)]
    face = [circle(0, 0, 8.8, "#F5A31A"), polygon(star_points(0, 0.4, 6.6), light(SUN, 0.55)),
            line(arc(0, 0, 10.5, 195, 255), WHITE, 1.4)]
    return at(15.5, 15.5, outlined(NAVY, 1.4, rim), at(side * depth, 0, face, scale=(width, 1)),
              frame in (1, 2) and sparkle(7, -8, 3 + frame))


def side_mask():
    """Covers what a wide screen shows to the right of the round, leaving room for the round to shake."""
    stars = [polygon(star_points(x + row % 2 * 20, row * 34, 8), mix(NAVY, BLUE, 0.16))
             for row in range(11) for x in range(28, MASK_W + 20, 40)]
    return at(SHAKE, 0, rect(0, 0, MASK_W, MASK_H, NAVY), stars, rect(2, 0, 2.5, MASK_H, SUN),
              rect(4.5, 0, 2.5, MASK_H, BLUE))


picture("ui_time1.png", 85, 75, clock(stopwatch(SUN, BLUE)))
sheet("ui_time2.png", 2, 85, 75, map(ringing, (-1, 1)))
picture("ui_time3.png", 85, 75,
        clock(stopwatch(SUN, GRASS), heading("BONUS", 0, -4.5, 8, GOLD_LETTERS), heading("TIME", 0, 6.5, 8)))
picture("ui_zerobar_back.png", 180, 23, at(90, 11.5, gauge_back()))
picture("ui_zerobar_front.png", GAUGE_W, GAUGE_H, at(GAUGE_W / 2, GAUGE_H / 2, gauge_front()))
picture("ui_gold.png", 64, 24, rect(10, 3.5, 52, 17, WHITE, 8.5, stroke=NAVY, width=1.6),
        rect(12, 5.6, 47.9, 12.8, DEEP, 6.4), coin(12, 12, 11))
picture("ui_stop.png", 48, 48, circle(24, 24, 20, dark(BLUE, 0.42), stroke=NAVY, width=2),
        ellipse(24, 22.4, 18.8, 17.4, linear(SKY, BLUE)), line(arc(24, 23, 15.3, 205, 255), WHITE, 1.8, opacity=0.7),
        [box(x, 22.5, 6.5, 18, WHITE, 2.2, stroke=NAVY, width=1.5) for x in (19, 29)])
sheet("coin.png", 6, 31, 31, map(spinning_coin, range(COIN_FRAMES)))
picture("right.png", MASK_W, MASK_H, side_mask())
picture("left.png", MASK_W, MASK_H, at(MASK_W, 0, side_mask(), scale=(-1, 1)))
