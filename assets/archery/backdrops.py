"""Five archery ranges, seen from the shooting line. The lane runs to the horizon behind the target."""

from kit.lettering import text
from kit.palette import BLUE, CREAM, FESTIVE, GRASS, NAVY, RUBY, SKY, SUN, TEAL, TRACK, WHITE, WOOD, dark, light
from kit.recipes import picture
from kit.shapes import cloud, star_points
from kit.svg import at, circle, ellipse, line, linear, path, polygon, rect
from scenery.landmarks import cabin, flag, lantern, pagoda, parasol, sailboat, snowman, tent
from scenery.landscape import (H, W, aurora, band, broadleaf, bush, cactus, flower, glowing, hills, mesa, palm, peak,
                               pine, ripples, rock, stand, stars, strewn, tuft, wisp, woods)
from scenery.stadium import bunting, crowd

VANISHING_Y = 84
GROUND_Y = 106
LANE = 72
SIDES = ((-5, 190), (295, 490))


def ground_x(across, y):
    """`across` is measured from the lane's middle, as it looks 100 points below the vanishing point."""
    return W / 2 + across * (y - VANISHING_Y) / 100


def strip(left, right, top, bottom, fill, **style):
    corners = ((left, top), (right, top), (right, bottom), (left, bottom))
    return polygon([(ground_x(across, y), y) for across, y in corners], fill, **style)


def depths(count):
    """The heights on the screen of evenly spaced marks, from the far end to the player's feet."""
    far, near = 1 / (GROUND_Y - VANISHING_Y), 1 / (H - VANISHING_Y)
    return [VANISHING_Y + 1 / (far * (near / far) ** (step / count)) for step in range(count + 1)]


def lane(fill, edge, bars, count=12):
    marks = depths(count)
    return [strip(-LANE, LANE, GROUND_Y, H, fill),
            [strip(-LANE, LANE, top, bottom, bars, opacity=0.16) for top, bottom in zip(marks[::2], marks[1::2])],
            [strip(side * LANE - 1.6, side * LANE + 1.6, GROUND_Y, H, edge) for side in (-1, 1)]]


def avenue(things, across, rows, height, shadow=0):
    """Things in turn down both sides of the lane."""
    return [stand(things[(index + (side > 0)) % len(things)], ground_x(side * across, y), y,
                  height * (y - VANISHING_Y) / 100, side > 0, shadow) for index, y in enumerate(rows)
            for side in (-1, 1)]


def _outward_flag(colour):
    return at(0, 0, flag(colour), scale=(-1, 1))


def on_lane(x, y):
    return ground_x(-LANE - 9, y) < x < ground_x(LANE + 9, y)


def verges(things, count, height):
    return strewn(things, GROUND_Y + 10, H + 4, count, height, on_lane)


def stadium():
    marks = depths(12)
    boards = [[rect(x, 94, 60, 13, tone), text("ARVENDAL", x + 30, 100.5, 6, BLUE if tone == CREAM else WHITE)]
              for x, tone in zip(range(0, W, 60), (TEAL, TRACK, CREAM, TEAL, TEAL, CREAM, TRACK, TEAL))]
    awning = [path(f"M{x} 48h12v8a6 6 0 0 1-12 0Z", light(TRACK, 0.25) if x % 24 else WHITE) for x in range(0, W, 12)]
    backstop = [rect(180, 48, 120, 60, linear("#27589E", "#3F86D2")),
                [rect(x, 48, 10, 60, NAVY, opacity=0.1) for x in range(185, 300, 20)],
                [rect(x, 44, 5, 64, CREAM, 2) for x in (177, 298)], rect(177, 46, 126, 5, SUN, 2)]
    return [band(0, 110, "#3FA9EE", light(SKY, 0.6)), cloud(98, 36, 62), cloud(376, 34, 48),
            crowd(0, W, 55, 5, haze=0.45), awning, boards, backstop,
            band(GROUND_Y, H, light(GRASS, 0.25), dark(GRASS, 0.08)),
            [rect(0, top, W, bottom - top, NAVY, opacity=0.06) for top, bottom in zip(marks[::2], marks[1::2])],
            lane(linear("#B5E57A", "#93D655"), WHITE, GRASS),
            [strip(across - 2, across + 2, GROUND_Y, H, WHITE, opacity=0.5) for across in (-216, 216, -360, 360)],
            stand(tent(BLUE), 92, 136, 42, shadow=62), stand(tent(SUN), 396, 136, 42, shadow=62),
            stand(tent(RUBY), 26, 168, 62, shadow=62), stand(tent(TEAL), 470, 168, 62, shadow=62),
            verges([tuft(dark(GRASS, 0.15)), tuft(light(GRASS, 0.3)), flower(WHITE)], 110, 11),
            avenue([_outward_flag(tone) for tone in FESTIVE[:3]], 104, (132, 154, 190, 250), 52, 9),
            bunting(-10, 150, 2, 12, 9), bunting(330, 490, 2, 12, 9)]


def blossom_garden():
    pink, leaf = "#FFAECB", "#79C26A"
    petal = ellipse(0, -20, 34, 17, "#FFD9E6")
    pond = [ellipse(40, 226, 108, 30, "#A9D48E"), ellipse(38, 226, 100, 25, linear("#A8E0F0", "#6CC3E6")),
            ripples(212, 242, WHITE, 9, 0, 95),
            [ellipse(x, y, 9, 3, "#4FAE68") for x, y in ((28, 236), (92, 220), (74, 238))],
            stand(flower(pink), 28, 240, 11)]
    return [band(0, 110, "#8CCBF5", "#FFE6EE"), cloud(150, 26, 60, shade="#FFE9F1"), peak(318, 106, 230, 84, "#A6B4E6"),
            hills(94, 7, "#B5D9B0", 1, 48), stand(pagoda("#E2604A", "#58689A"), 150, 106, 68),
            woods(broadleaf(light(pink, 0.3), "#B08C8C"), 107, 26, ((-5, 125), (300, 490)), 2),
            band(GROUND_Y, H, "#BCE49A", leaf), lane(linear("#F7EBD6", "#E9D3B0"), "#C9B08C", "#B8946A", 16),
            verges([tuft(dark(leaf, 0.14)), flower(WHITE), petal], 130, 11), at(-16, -18, pond),
            strewn([petal], 130, H, 70, 9),
            avenue([broadleaf(pink, "#855A56")], 290, (124, 140), 130, 34),
            avenue([lantern("#C8493A", CREAM)], 98, (134, 164, 244), 42, 12),
            stand(broadleaf(pink, "#855A56"), 6, 178, 150, shadow=34),
            stand(broadleaf(pink, "#855A56"), 482, 184, 156, True, 34),
            stand(bush("#4FAE68", pink), 462, 282, 44), stand(rock("#B7BCCB"), 8, 268, 22)]


def canyon():
    sand, green = "#F0AE62", "#5AA866"
    return [band(0, 110, "#7B5CC4", "#F2799A", "#FFD27A"), glowing(150, 80, 17, "#FFF3C0"),
            wisp(120, 40, 90, "#FFC2A8"),
            wisp(356, 58, 80, "#FFDDB0"), mesa(196, 107, 60, 20, "#E89A88"), mesa(305, 107, 84, 30, "#E89A88"),
            band(GROUND_Y, H, "#FBCF8A", "#E08E4E"), mesa(92, 113, 84, 56, "#DB7560"),
            mesa(374, 113, 70, 62, "#DB7560"),
            mesa(8, 142, 150, 114, "#C4563F"), mesa(470, 142, 150, 98, "#C4563F"),
            hills(134, 5, linear(sand, "#E08E4E"), 2), hills(218, 10, linear((0, "#EDA35A"), (1, "#D9824A")), 5),
            lane(linear("#FFE3AE", "#F7C47E"), "#C9703F", "#D9824A"),
            verges([tuft("#B9833E"), rock("#C9764E"), tuft("#A8A04E")], 70, 12),
            avenue([_outward_flag(TEAL), _outward_flag(CREAM)], 92, (134, 166, 226), 44, 9),
            [stand(cactus(green), x, y, h, x > 240, 26) for x, y, h in ((138, 128, 28), (392, 146, 40), (88, 168, 56),
                                                                       (26, 250, 112), (470, 262, 96))],
            stand(rock("#B85E42"), 54, 258, 20, shadow=100), stand(rock("#B85E42"), 442, 270, 15, shadow=100)]


def beach():
    sand, leaf = "#FBE5B2", "#35B06A"
    starfish = at(0, -20, polygon(star_points(0, 0, 50, 0.42), "#FF8A66", stroke="#FF8A66", width=10), scale=(1, 0.6))
    shell = [path("M0 0L-38-30Q0-76 38-30Z", WHITE), line("M0 0L-16-44M0 0L16-44", "#F0C0B0", 4)]
    planks = [strip(-LANE, LANE, y, y + (y - VANISHING_Y) / 130, dark(WOOD, 0.1), opacity=0.55) for y in depths(28)]
    return [band(0, 90, "#2FA6F0", "#C8F0FF"), cloud(128, 58, 76), cloud(352, 66, 58), cloud(392, 14, 50),
            path("M40 86Q70 62 92 72Q112 58 150 86Z", "#6FC0B4"), band(84, 176, "#1E9BDB", "#3CCBDA", "#A5F0E2"),
            ripples(88, 146, WHITE, 46), stand(sailboat(TRACK), 340, 100, 28), stand(sailboat(SUN), 168, 93, 17),
            hills(156, 6, WHITE, 1, 34), hills(161, 6, "#EBD39C", 1.15, 34),
            hills(169, 6, linear(sand, "#F5CF8A"), 1.3, 40),
            [rect(ground_x(side * LANE, y) - 1.5, y - 8, 3, 14, dark(WOOD, 0.25), 1) for y in (110, 120, 134, 152)
             for side in (-1, 1)],
            lane(linear("#EBC08A", "#D49A5C"), dark(WOOD, 0.1), WOOD, 28), planks,
            strewn([starfish, shell, ellipse(0, 0, 30, 8, "#E8BE7A"), ellipse(0, 0, 50, 8, "#EFC884")], 182, H, 60, 15,
                   on_lane),
            polygon([(62, 206), (112, 206), (96, 226), (38, 226)], TEAL), line("M56 213H104M49 220H99", WHITE, 2),
            stand(parasol(TRACK), 100, 204, 58, shadow=44), stand(parasol(BLUE), 398, 192, 46, True, 44),
            stand(palm(leaf), 6, 240, 190, shadow=20), stand(palm(leaf), 484, 250, 176, True, 20)]


def northern_night():
    fir, snow = "#25607A", "#DCEBFF"
    return [band(0, 110, "#14204F", "#2C4E96", "#4F8CC0"), stars(90, 90),
            aurora("M-20 62Q70 14 170 50T350 40T510 22", "#5CF2B8"),
            aurora("M200 76Q300 44 380 66T520 56", "#B08CFF"), glowing(104, 26, 10, "#FFF7DC"),
            peak(120, 107, 190, 56, "#5878B8", snow), peak(350, 107, 220, 62, "#5878B8", snow),
            peak(236, 107, 150, 34, "#4C6CAC", snow), woods(pine("#2F5C8E"), 108, 22, SIDES, 4, 0.35),
            band(GROUND_Y, H, "#A9C6F0", "#7C9CDC"), hills(146, 7, linear((0, "#C4DAFA"), (0.4, "#8FAEE6")), 2),
            hills(222, 11, linear("#B9D0F7", "#7C9CDC"), 5), lane(linear("#D5E6FF", "#B5D2F7"), "#F2F8FF", "#6C8CD0"),
            stand(cabin("#9A6248", snow), 110, 130, 40, shadow=76), avenue([pine(fir, snow)], 400, (124, 134), 130, 26),
            verges([ellipse(0, 0, 70, 14, snow, opacity=0.6), circle(0, -10, 9, WHITE)], 90, 12),
            avenue([lantern("#2A3A66")], 94, (132, 164, 244), 44, 12), stand(pine(fir, snow), 14, 204, 128, shadow=30),
            stand(pine(fir, snow), 476, 214, 136, shadow=30), stand(snowman(), 36, 268, 58, True, 34)]


RANGES = (stadium, blossom_garden, canyon, beach, northern_night)

for number, place in enumerate(RANGES, 1):
    picture(f"aw_back{number}.png", W, H, place())
