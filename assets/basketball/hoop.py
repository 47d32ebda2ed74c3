"""The board, the rim, the net and the rail they ride on.

The origin is the foot of the board. The ball meets the board along x = 0, up to 70 above, and the rim at (10, 3)
and (45, 0).
"""

from kit.palette import BLUE, NAVY, SILVER, SKY, SLATE, SUN, TRACK, WHITE, dark, light
from kit.recipes import picture, sheet
from kit.shapes import star_points
from kit.svg import at, circle, ellipse, line, linear, outlined, path, polygon, radial, rect

RAIL_X = -36
RIM_MIDDLE = 27.5
NET_W, NET_H = 42, 40
FLOOR_BELOW_RAIL_TOP = 272

# How far each frame's net is stretched, pinched and swung as the ball drops through.
SWISH = ((29, 9.5, 0), (32, 13, 0), (35, 11, -1.5), (34, 6, -4), (24, 10.5, 4), (27, 10, 1.5))


def _on_rim(*drawing):
    return at(RIM_MIDDLE, 1.5, drawing, rotate=-4.9)


def _tube(course):
    return [line(course, NAVY, 5, stroke_linecap="butt"), line(course, TRACK, 2.6)]


def board():
    """Everything that is behind the ball."""
    arms = line(f"M{RAIL_X}-44L-10-52M{RAIL_X}-12L-10-4M{RAIL_X}-12L-10-52", SILVER, 3)
    carriage = [rect(RAIL_X - 10, -52, 20, 48, SUN, 4, stroke=NAVY, width=1.8),
                [circle(RAIL_X + side * 9, y, 3.6, SLATE, stroke=NAVY, width=1.5) for side in (-1, 1)
                 for y in (-44, -12)]]
    face = [(-10, -72), (6, -66), (6, 3), (-10, 11)]
    return [outlined(NAVY, 1.5, arms), carriage,
            outlined(NAVY, 1.8, polygon([(-14, -71), (-10, -72), (-10, 11), (-14, 10)], SLATE), polygon(face, WHITE)),
            polygon([(-7.6, -68), (3.8, -63.8), (3.8, 1), (-7.6, 6.6)], linear(light(SKY, 0.45), light(SKY, 0.85))),
            polygon([(-7.6, -46), (3.8, -60), (3.8, -53), (-7.6, -39)], WHITE, opacity=0.7),
            polygon([(-5, -29), (1.6, -28), (1.6, -3), (-5, -0.5)], None, stroke=TRACK, width=1.8),
            polygon([(-2, -2), (11, 1.5), (9, 10), (-2, 5)], dark(TRACK, 0.3), stroke=NAVY, width=1.4),
            _on_rim(ellipse(0, 0, 17.5, 3.8, None, stroke=NAVY, width=5),
                    ellipse(0, 0, 17.5, 3.8, None, stroke=dark(TRACK, 0.2), width=2.6))]


def net(frame=0):
    """The net and the near half of the rim, which the ball passes behind."""
    length, mouth, swing = SWISH[frame]

    def knot(column, row):
        depth, across = row / 4, column / 4 - 1
        half = mouth + (16.5 - mouth) * (1 - depth) ** 1.7
        return (RIM_MIDDLE + across * half + swing * depth ** 2,
                3 + depth * length + 2.6 * (1 - across ** 2) - 1.4 * across * (1 - depth))

    cords = [line([knot(column, row), knot(column + side, row + 1)], WHITE, 1.3)
             for row in range(4) for column in range(row % 2, 9, 2) for side in (-1, 1) if 0 <= column + side <= 8]
    edges = [line([knot(column, row) for row in range(5)], WHITE, 1.3) for column in (0, 8)]
    return [outlined(NAVY, 0.65, cords, edges),
            _on_rim(_tube("M-17.5 0A17.5 3.8 0 0 0 17.5 0"), line("M-9 2.9Q-2 3.7 5 3.2", light(TRACK, 0.55), 0.9))]


def rail(height=FLOOR_BELOW_RAIL_TOP):
    """The mast about its foot, with its padded base."""
    steel = linear(light(SILVER), SILVER, SLATE, end=(1, 0))
    return [ellipse(4, 1, 26, 5, NAVY, opacity=0.25),
            rect(-5.5, -height, 11, height, steel, 3, stroke=NAVY, width=1.8),
            line([(0, 14 - height), (0, -60)], dark(SLATE, 0.3), 2.6, stroke_dasharray="2 4", stroke_linecap="butt"),
            rect(-8, -height - 2, 16, 8, BLUE, 3, stroke=NAVY, width=1.8),
            rect(-11, -58, 22, 54, linear(light(BLUE, 0.25), BLUE, dark(BLUE, 0.25), end=(1, 0)), 6, stroke=NAVY,
                 width=1.8),
            line("M-10-47H10M-10-17H10", WHITE, 2, stroke_linecap="butt"), polygon(star_points(0, -31.5, 7), SUN),
            path("M-17 2V-3Q-17-8-12-8H14Q22-8 22 2Z", dark(BLUE, 0.35), stroke=NAVY, width=1.8)]


def bank_shot_hint():
    """Marks the spot on the board, which lies 8 left of the origin, and the bounce off it."""
    course = "M52-32Q24-30 6-6"
    return [ellipse(-8, 0, 20, 26, radial((0.3, SUN, 0.9), (1, SUN, 0))),
            outlined(NAVY, 1.2, ellipse(-9, 0, 6, 12, SUN)), ellipse(-9, 0, 2.6, 6, TRACK),
            outlined(NAVY, 1.3, line(course, SUN, 3.4), line("M6-6L15 14", SUN, 3.4),
                     polygon([(8, 15), (21, 9), (19, 23)], SUN))]


picture("goalback.png", 200, 200, at(100, 100, board()))
sheet("goalfront.png", 6, NET_W, NET_H, [at(NET_W / 2 - RIM_MIDDLE, 0, net(frame)) for frame in range(len(SWISH))],
      margin=0)
picture("goal_move.png", 57, 400, at(57 + RAIL_X, 400 - 46, rail()))
picture("tipguide.png", 120, 80, at(60, 40, bank_shot_hint()))
