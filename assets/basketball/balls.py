"""The six balls, their light and shadow, and the dots of the aiming guide."""

from kit.palette import BLUE, GRASS, NAVY, ORANGE, RUBY, SKY, SUN, TEAL, TRACK, VIOLET, WHITE, light
from kit.recipes import picture, sheet
from kit.shapes import sparkle, star_points
from kit.svg import arc, at, circle, clip, ellipse, line, path, polar, polygon, radial, rect

RADIUS = 14
FRAME = 90
SIDE_PANELS = "M-10-10Q-1.5 0-10 10H-15V-10ZM10-10Q1.5 0 10 10H15V-10Z"


def seams(colour=NAVY):
    return line("M-14 0H14M0-14V14M-10-10Q-1.5 0-10 10M10-10Q1.5 0 10 10", colour, 1.2)


def plain(colour):
    return circle(0, 0, RADIUS, colour)


def beach_ball():
    tones = (RUBY, WHITE, BLUE, SUN, WHITE, TEAL)
    gores = [at(2, -3, path("M0 0Q11-5 20 0L20 22L10 17.3Q9.8 7 0 0Z", tone), rotate=gore * 60)
             for gore, tone in enumerate(tones)]
    return [plain(RUBY), gores, at(2, -3, path("M0 0Q11-5 20 0L10 17.3Q9.8 7 0 0Z", RUBY)),
            circle(2, -3, 3, WHITE, stroke=NAVY, width=0.8)]


def melon():
    stripes = "".join(f"M0-15Q{bulge} 0 0 15" for bulge in (-23, -9, 9, 23))
    return [plain(light(GRASS, 0.2)), line(stripes, "#23803C", 2.2),
            line(stripes, "#23803C", 3.6, stroke_dasharray="0.5 4.5")]


CLASSIC = [plain(ORANGE), seams()]
SKINS = [CLASSIC,
         [plain(WHITE), rect(0, -14, 14, 14, TRACK), rect(-14, 0, 14, 14, TRACK), path(SIDE_PANELS, BLUE), seams()],
         beach_ball(),
         melon(),
         [plain(VIOLET), path(SIDE_PANELS, light(SKY, 0.2)), seams(WHITE)],
         [plain(SUN), circle(0, 0, 9.8, RUBY, stroke=WHITE, width=1.4), polygon(star_points(0, 0, 8.4), WHITE)]]

# The gloss is a picture of its own, so that the light stays put while the ball spins.
GLOSS = [clip(circle(0, 0, RADIUS - 1.2, WHITE), circle(-2.5, -3, 18, None, stroke=NAVY, width=9, opacity=0.24)),
         line(arc(0, 0, 10, 205, 250), WHITE, 2.2, opacity=0.8)]


def ball(skin=CLASSIC):
    """A ball about the origin, exactly as large as the one that bounces."""
    return [clip(circle(0, 0, RADIUS - 0.5, WHITE), at(0, 0, skin, rotate=-20)),
            circle(0, 0, RADIUS - 0.7, None, stroke=NAVY, width=1.8)]


def ball_frame(skin, frame):
    swell = (0, 1, 2, 1)[frame]
    halo = circle(0, 0, 20 + swell * 1.5, radial((0.6, WHITE, 0.65), (1, WHITE, 0)))
    return at(FRAME / 2, FRAME / 2, halo, ball(skin),
              swell and sparkle(*polar(17.5, 285 + frame * 15), 1.5 + swell * 1.3))


def guide_dot(x, y, r=3.6, colour=WHITE):
    return circle(x, y, r, colour, stroke=NAVY, width=1.3)


def long_guide_dot(frame):
    swell = (0, 1, 2, 3, 2, 1)[frame]
    return guide_dot(6, 6, 3.3 + swell * 0.45, light(SUN, swell * 0.12))


for number, design in enumerate(SKINS, 1):
    sheet(f"ball{number}.png", 4, FRAME, FRAME, [ball_frame(design, frame) for frame in range(4)])
picture("ball_shadow.png", 30, 30, at(15, 15, GLOSS))
picture("ball_shadow1.png", 36, 10, ellipse(18, 5, 17, 4.5, radial((0.55, NAVY, 0.42), (1, NAVY, 0))))
picture("tracer.png", 10, 10, guide_dot(5, 5))
sheet("tracer_item.png", 6, 12, 12, map(long_guide_dot, range(6)))
