"""The ranking tables: a round's week, the tournament so far, the world records and the countries."""

from hub.frames import CAPTION, PANEL_H, PANEL_W, button_picture, caption, field, from_bottom, hub_panel, signed, up
from hub.people import Look, head
from kit.emblems import BALL, CLAY, GLOBE, HURDLE, PEOPLE, PODIUM, TARGET, emblem
from kit.lettering import heading, paragraph, text
from kit.palette import (BLUE, CREAM, DEEP, GRASS, NAVY, ORANGE, SAND, SKY, SUN, TEAL, TRACK, VIOLET, WHITE, dark,
                         light, mix)
from kit.recipes import picture
from kit.shapes import GOLD_LETTERS, MEDAL_COLOURS, medal, panel, trophy
from kit.svg import at, line, linear, outlined, polygon, rect

STRIPE = mix(CREAM, SAND, 0.6)
# Wider than the other panels, to hold "100 hrs" in the last column.
WIDTH = PANEL_W + 5


def band(middle, height, fill, width):
    return rect(2.5, middle - height / 2, width - 5, height, fill)


def rows(first, pitch, medal_x, width=WIDTH):
    """Ten striped rows; the game leaves the ranks of the first three to their medals."""
    stripes = [band(first + row * pitch, pitch, STRIPE, width) for row in (3, 5, 7)]
    last = rect(4, first + 8.5 * pitch, width - 8, pitch, STRIPE, 4)
    podium = [at(0, first + (rank - 1) * pitch,
                 band(0, pitch, linear(light(tone, 0.45), light(tone, 0.8), end=(1, 0)), width),
                 medal(medal_x, 0, 7.6, rank, ribbon=False)) for rank, tone in MEDAL_COLOURS.items()]
    return [stripes, last, podium]


def column_heads(y, heads, width=WIDTH):
    return [band(y, 13, DEEP, width), [caption(words, x, y, 5.5, WHITE, align=align) for words, x, align in heads]]


def table(first, pitch=17, time_x=244):
    heads = (("RANK", 7, "left"), ("NAME", 52, "left"), ("SCORE", 217.5, "right"), ("TIME", time_x, "centre"))
    return [rows(first, pitch, 15), column_heads(first - pitch / 2 - 6.5, heads)]


def percentile_bar(marker_y):
    """The marker's face rides eight points below its centre, from x 246 (last) to x 27 (first)."""
    y = marker_y + 8
    return [rect(23, y - 4, 229, 8, linear(SUN, GRASS, SKY, end=(1, 0)), 4, stroke=NAVY, width=1.4),
            [line([(27 + 21.9 * tenth, y - 1.2), (27 + 21.9 * tenth, y + 1.2)], WHITE, 1) for tenth in range(1, 10)],
            [caption(f"{percent}%", 27 + 2.19 * percent, y + 9.5, 4.5) for percent in (10, 30, 50, 70, 90)],
            trophy(12.5, y - 1, 7.5)]


def player_count(x, y):
    return [field(x - 31, x + 31, y, 16, dark(DEEP, 0.5)), heading("PLAYERS", x, y - 13.5, 5.5, shadow=0, tracking=0.1)]


picture("gameover_back.png", WIDTH, PANEL_H,
        hub_panel("THIS WEEK", BLUE, signed(PODIUM), header=44, room=140, width=WIDTH),
        player_count(226, up(264)), percentile_bar(up(215)), table(up(171)))

cup_up = from_bottom(312)
picture("tornavel_round_back.png", WIDTH, 312,
        hub_panel("TOURNAMENT", VIOLET, trophy, header=44, room=142, width=WIDTH, height=312),
        player_count(227, cup_up(290) + 0.5), percentile_bar(cup_up(235)), table(cup_up(185), 18, time_x=240))

picture("gameover_me.png", 38, 52,
        outlined(NAVY, 1.2, rect(2, 1.5, 34, 19, WHITE, 5), polygon([(15, 20), (23, 20), (19, 24.5)], WHITE)),
        caption("TOP", 19, 5.8, 4, TRACK), at(19, 34.5, head(Look(band=WHITE)), scale=0.62))

picture("worldrecord_back.png", WIDTH, PANEL_H, panel(0, 0, WIDTH, PANEL_H, None, TEAL, header=67),
        heading("WORLD RECORDS", 21, 14, 8, align="left", tracking=0.1),
        heading("The best of all time", 21, 54, 6.5, align="left", shadow=0), table(up(200)),
        field(100, 194, up(21), 19), emblem(PEOPLE, 102, up(21), 10), caption("PLAYERS", 200, up(21), 7, align="left"))

for event, title, sign in (("archery", "ARCHERY", signed(TARGET)), ("clay", "CLAY SHOOTING", signed(CLAY)),
                           ("basketball", "BASKETBALL", signed(BALL)), ("hurdle", "HURDLES", signed(HURDLE)),
                           ("challengemode", "TOURNAMENT", trophy)):
    picture(f"worldrecord_{event}.png", 180, 30, sign(26, 15, 10.5),
            heading(title, 43, 14, 14, GOLD_LETTERS, align="left", fit=133))


def country_rows():
    first = up(220)
    return [rows(first, 17, 12, PANEL_W),
            column_heads(first - 15, (("PLAYERS", 23, "left"), ("SCORE", 241, "right")), PANEL_W),
            [text(str(row + 1), 12, first + row * 17, 7, CAPTION) for row in range(3, 10)],
            [rect(x, first + row * 17 - 7, 100, 14, NAVY, 4, opacity=0.08) for row in range(10) for x in (22, 142)]]


picture("main_countryrank_back.png", PANEL_W, PANEL_H,
        hub_panel("TOP COUNTRIES", BLUE, signed(GLOBE), header=47, room=205),
        country_rows(), paragraph(["Every tournament", "counts for your flag!"], 68, up(33), 7, CAPTION))
for name, tone in (("user", SKY), ("score", mix(SUN, ORANGE, 0.4))):
    picture(f"main_countryrank_{name}.png", 100, 14, rect(0, 0, 100, 14, dark(tone, 0.2), 4),
            rect(0, 0, 100, 12, linear(light(tone, 0.3), tone), 4))
button_picture("main_mini_facebookrank.png", 120, 32, TEAL, "FRIENDS", PEOPLE)
button_picture("main_mini_countryrank.png", 120, 32, BLUE, "COUNTRIES", GLOBE)
