"""The cards beside the rankings: a round's score, the tournament's running total and the medals won."""

from hub.frames import caption, field, from_bottom
from kit.lettering import heading, text
from kit.palette import BLUE, NAVY, ORANGE, RUBY, SAND, TEAL, VIOLET, dark, light
from kit.recipes import picture
from kit.shapes import medal, panel, sparkle, star, star_points
from kit.svg import at, circle, linear, outlined, polygon, rect

PLACES = {"gold": 1, "silver": 2, "bronze": 3}


def top_ten(cx, cy, r):
    tails = [polygon([(side * 9, -17), (side * 2, -17), (-side * 3, -7), (side * 4, -7)], tone, stroke=NAVY, width=0.9)
             for side, tone in ((1, RUBY), (-1, BLUE))]
    return at(cx, cy, tails, polygon(star_points(0, 0, 10.2, 0.86, 14), TEAL, stroke=NAVY, width=0.9),
              circle(0, 0, 7, light(TEAL, 0.6)), text("TOP", 0, -3.4, 2.8, NAVY), text("10", 0, 1.9, 5.6, NAVY),
              scale=r / 10)


def ribbon(words, colour, starred):
    tails = [polygon([(80 + side * 56, 9), (80 + side * 78, 9), (80 + side * 71, 19), (80 + side * 78, 29),
                      (80 + side * 56, 29)], dark(colour, 0.35), stroke=NAVY, width=2) for side in (-1, 1)]
    return [tails, outlined(NAVY, 2, rect(16, 3, 128, 22, linear(light(colour, 0.25), colour), 4)),
            heading(words, 80, 13.5, 11.5, fit=108), starred and [star(x, 14, 9) for x in (14, 146)]]


picture("gameover_max.png", 160, 32, ribbon("BEST SCORE", RUBY, True))
picture("gameover_weekly.png", 160, 32, ribbon("WEEKLY BEST", TEAL, False))
picture("gameover_myscore.png", 160, 32, ribbon("YOUR SCORE", BLUE, False))

for name, rank in PLACES.items():
    picture(f"main_{name}.png", 60, 72, medal(30, 43, 23, rank), sparkle(19, 33, 4.5))
picture("main_top10.png", 60, 72, top_ten(30, 43, 23))


def round_card():
    up = from_bottom(168)
    socket = [circle(50, up(44), 21, SAND), circle(50, up(44), 17.5, None, stroke=dark(SAND, 0.15), width=1,
                                                   stroke_dasharray="2 3"),
              caption("TOP 10", 50, up(48), 5, dark(SAND, 0.45)), caption("MEDAL", 50, up(39.5), 5, dark(SAND, 0.45))]
    return [panel(2, 14, 196, 152, header=0), field(16, 184, up(116), 34), socket,
            [[caption(words, 133, up(y + 16), 6), field(85, 181, up(y), 20)] for words,
             y in (("BEST", 71), ("THIS WEEK", 36))]]


def tournament_card():
    up = from_bottom(176)
    lines = (("EVENT", 134), ("TOTAL", 101), ("WEEKLY", 69), ("BEST", 37))
    return [panel(0, 0, 196, 176, "SCORES", VIOLET, header=26),
            [[caption(words, 12, up(y), 8, NAVY, align="left", fit=50),
              field(68, 184, up(y), 24, dark(ORANGE, 0.1)) if words == "TOTAL" else field(68, 184, up(y), 24)]
             for words, y in lines]]


def medals_card():
    up = from_bottom(140)
    columns = (35, 78, 121, 164)
    return [panel(2, 0, 196, 140, "MY MEDALS", ORANGE, header=24),
            [medal(x, up(95), 10.5, rank) for x, rank in zip(columns, PLACES.values())],
            top_ten(columns[3], up(95), 10.5),
            [field(x - 19, x + 19, up(75), 16) for x in columns],
            caption("WEEKLY TOTAL", 100, up(53), 7), field(16, 184, up(29), 30)]


picture("gameover_scoreback.png", 200, 168, round_card())
picture("tornavel_round_scoreback.png", 196, 176, tournament_card())
picture("start_medal.png", 200, 140, medals_card())
