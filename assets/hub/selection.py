"""The carousel of events: its frame, and a poster for each page."""

from hub.frames import PANEL_H, PANEL_W, field, up
from hub.menu import entry_fee
from hub.people import Look, athlete
from kit.emblems import BALL, CHEVRON, CLAY, HURDLE, PODIUM, TARGET, arrow, emblem
from kit.lettering import BOLD, heading, text
from kit.palette import (BLUE, CREAM, DEEP, FESTIVE, GRASS, HAZE, NAVY, ORANGE, RUBY, SILVER, SKY, SUN, TEAL, TRACK,
                         VIOLET, WHITE, WOOD, dark, light, mix)
from kit.recipes import picture
from kit.shapes import GOLD_LETTERS, button, cloud, rays, sparkle, star_points, trophy
from kit.svg import at, box, circle, clip, ellipse, line, linear, outlined, path, polar, polygon, rect
from scenery.landscape import peak
from scenery.stadium import crowd, tree

W, H = 256, 140
SCENE_H = 98


def sky(*tones):
    return rect(0, 0, W, SCENE_H, linear(*tones))


def shadow(x, y, w):
    return ellipse(x, y, w / 2, 2.5, NAVY, opacity=0.2)


def hurdles():
    runner = athlete(Look(TRACK, band=WHITE), (9, -16), [((19, -12), (29, -15)), ((-4, -15), (-11, -8))],
                     [((-11, 6), (-24, 1)), ((15, 0), (29, 3))], toes=(100, -55))
    return [sky(SKY, HAZE), cloud(190, 30, 40), crowd(0, W, 42, 3, 0.4), rect(0, 66, W, 6, CREAM),
            rect(0, 72, W, 30, light(TRACK, 0.12)), [line([(0, y), (W, y)], CREAM, 1) for y in (79, 88)],
            shadow(146, 93, 50), emblem(HURDLE, 146, 80, 14), emblem(HURDLE, 226, 80, 14),
            [line([(x, y), (x + 28, y)], WHITE, 2.2) for x, y in ((80, 48), (70, 56), (82, 64))], at(146, 54, runner)]


def archery():
    bow = [line([(24, -46), (0, -18), (24, 10)], WHITE, 0.9),
           outlined(NAVY, 1.2, line("M23-46Q26-42 29-36Q35-18 29 0Q26 6 23 10", WOOD, 2.8)),
           at(42, -18, outlined(NAVY, 0.7, arrow(40), polygon([(2, 0), (-3, -2.2), (-3, 2.2)], SILVER)))]
    archer = athlete(Look(TEAL, hair="#C8552B", style="tail"), (0, -18),
                     [((15, -17), (31, -17)), ((-13, -16), (0, -17))],
                     [((6, 11), (9, 22)), ((-5, 11), (-10, 22))], held=bow)
    return [sky(SKY, HAZE), cloud(172, 24, 34), peak(80, 76, 130, 44, mix(BLUE, HAZE, 0.6)),
            peak(185, 76, 120, 38, mix(BLUE, HAZE, 0.7)),
            path("M0 68Q70 56 140 70T256 66V98H0Z", light(GRASS, 0.3)),
            tree(18, 74, 28), tree(38, 72, 20), rect(0, 78, W, 22, GRASS), shadow(128, 94, 36), shadow(216, 93, 44),
            outlined(NAVY, 1.3, line("M208 72L202 92M224 72L230 92", WOOD, 3)), emblem(TARGET, 216, 60, 22),
            at(216, 60, outlined(NAVY, 0.6, arrow(20)), rotate=12, scale=1.3), at(128, 71, archer, scale=0.88)]


def clay_shooting():
    gun = at(4, -15, outlined(NAVY, 1.2, rect(12, -2.5, 32, 3.2, SILVER, 1),
                              path("M-4-1L14-2.5H26V2H12L-3 5.5Z", WOOD)),
             polygon(star_points(52, -1, 8, 0.45, 7), SUN), circle(52, -1, 2.6, WHITE), rotate=-18)
    shooter = athlete(Look(BLUE, "#E0A070", "#2E2A3A", band=SUN), (-1, -18),
                      [((13, -11), (25, -20)), ((3, -7), (14, -15))],
                      [((7, 11), (9, 22)), ((-4, 11), (-11, 22))], held=gun)
    shards = [at(*polar(21, angle, 176, 40), polygon([(-3, -2), (4, 0), (-1, 3)], ORANGE, stroke=NAVY, width=1),
                 rotate=angle)
              for angle in range(10, 360, 60)]
    return [sky("#FFB36B", "#FFEDB8"), circle(222, 70, 22, light(SUN, 0.7)), cloud(30, 52, 44, shade="#FFE3C4"),
            path("M0 72Q50 56 110 70T256 64V98H0Z", mix(GRASS, SUN, 0.45)), tree(150, 78, 22), tree(242, 80, 26),
            path("M0 82Q120 72 256 84V98H0Z", GRASS), shadow(88, 95, 36),
            polygon(star_points(176, 40, 19, 0.6, 9), WHITE), shards, emblem(CLAY, 176, 40, 12, rotate=-18),
            line("M250 78Q238 60 224 55", WHITE, 2, stroke_dasharray="1 5"), emblem(CLAY, 212, 52, 10, rotate=18),
            at(88, 74, shooter, scale=0.82)]


def basketball():
    player = athlete(Look(SUN, "#B97A50", "#2E2A3A", "curls"), (4, -18),
                     [((18, -20), (27, -29)), ((-8, -13), (-15, -6))],
                     [((12, 3), (8, 15)), ((-4, 12), (-15, 17))], toes=(30, 70))
    skyline = [rect(x, 76 - h, 21, h, mix(VIOLET, HAZE, 0.5 + x % 3 * 0.08), 1.5)
               for x, h in zip(range(0, W, 22), (26, 36, 22, 30, 40, 24, 34, 20, 30, 38, 26, 32))]
    net = "M192 52L197 68H207L212 52M197 52L203 68M207 52L201 68M202 52L196 63M202 52L208 63"
    return [sky(light(VIOLET, 0.25), "#FFD9E0"), skyline, rect(0, 76, W, 24, "#EDB068"),
            line("M0 80H256M256 96H190Q150 88 200 80", CREAM, 1.2), shadow(132, 94, 32),
            outlined(NAVY, 1.3, line("M234 92V54Q234 46 220 46", BLUE, 4), rect(214, 30, 5, 30, WHITE, 1.5)),
            line(net, NAVY, 2.2), line(net, WHITE, 1), outlined(NAVY, 1.2, line("M190 51H214", TRACK, 2.6)),
            at(132, 71, player, scale=0.86), emblem(BALL, 168, 38, 9.5, rotate=25)]


def tournament():
    confetti = [at(piece * 53 % W, 30 + piece * 29 % 64, box(0, 0, 4.5, 2.5, FESTIVE[piece % 7], 0.6),
                   rotate=piece * 41)
                for piece in range(30)]
    return [sky(dark(VIOLET, 0.3), mix(VIOLET, RUBY, 0.5)), rays(128, 66, 170, WHITE, 14, opacity=0.12), confetti,
            trophy(128, 63, 29), emblem(HURDLE, 42, 54, 13), emblem(TARGET, 77, 52, 13),
            emblem(CLAY, 178, 52, 14, rotate=-15),
            emblem(BALL, 214, 52, 13), sparkle(110, 40, 6), heading("ALL 4 EVENTS", 54, 82, 7.5), entry_fee(202, 81)]


def page(name, title, colour, scene):
    """The game puts the best score at x 72 and the weekly best at x 192, under their ribbons."""
    inside = rect(4, 4, W - 10, H - 8, colour, 9)
    picture(name, W, H, rect(2, 2, W - 6, H - 4, NAVY, 11),
            clip(inside, scene, rect(0, SCENE_H, W, H, linear(colour, dark(colour, 0.2))),
                 rect(0, SCENE_H - 1, W, 2, NAVY)),
            [field(x - 48, x + 48, H - 20, 21, dark(DEEP, 0.4)) for x in (72, 192)],
            heading(title, 13, 18, 14, GOLD_LETTERS, align="left", slant=7, fit=140))


def frame():
    """The pages run out under the header and off the screen, so it is a shaft with no top or bottom."""
    hint = dict(face=BOLD, tracking=0.02)
    return [rect(0, 0, PANEL_W, PANEL_H, NAVY), rect(2.5, 0, PANEL_W - 5, PANEL_H, DEEP), trophy(30, 25, 13),
            heading("CHOOSE AN EVENT", 50, 24.5, 15, GOLD_LETTERS, align="left", fit=198),
            text("Swipe up or down, then press START", 133, 54, 7.5, **hint),
            rect(4.5, up(215.5), 257, 143, SUN, 13), rect(9, up(211), 248, 134, dark(DEEP, 0.4), 9),
            emblem(CHEVRON, 133, up(48), 9), text("Swipe down for the single events", 133, up(28), 7.5, **hint)]


picture("gameselect_back.png", PANEL_W, PANEL_H, frame())
page("start_hurdle.png", "HURDLES", TRACK, hurdles())
page("start_archery.png", "ARCHERY", TEAL, archery())
page("start_clay.png", "CLAY SHOOTING", ORANGE, clay_shooting())
page("start_basketball.png", "BASKETBALL", BLUE, basketball())
page("start_comingsoon.png", "TOURNAMENT", VIOLET, tournament())
picture("record.png", 60, 28, button(3, 6, 52, 20, BLUE, r=7), emblem(PODIUM, 14, 14.3, 5.2),
        heading("TOP 10", 36.5, 14.7, 6, fit=29))
