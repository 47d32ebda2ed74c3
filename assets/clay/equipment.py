"""The shotgun, its two sights and the marks that say where to tap. Each side has a colour of its own."""

from kit.emblems import PADLOCK, emblem
from kit.lettering import heading
from kit.palette import BLUE, NAVY, RUBY, SILVER, SKIN, SLATE, SUN, WHITE, WOOD, dark, light
from kit.recipes import picture, sheet
from kit.svg import arc, at, box, circle, ellipse, line, linear, outlined, path, polar, polygon

LEFT, RIGHT = "#4FD860", "#FF6257"
AIM = 55
GUN_W, GUN_H = 280, 124
# The gun turns about a point below the screen; at this angle it points at a sight.
GUN_TURN = 20


def gun():
    """Drawn upwards from the point it turns about."""
    steel = linear((0, dark(SLATE, 0.45)), (0.4, light(SLATE, 0.55)), (0.65, SLATE), (1, dark(SLATE, 0.6)), end=(1, 0))
    barrels = [at(0, 0, path("M0-138Q4.5-143 9-138L22-48H0Z", steel, stroke=NAVY, width=1.8), scale=(side, 1))
               for side in (-1, 1)]
    forend = path("M-12-113H12Q21-112 23-104L40-30H-40L-23-104Q-21-112-12-113Z",
                  linear(light(WOOD, 0.15), WOOD, dark(WOOD, 0.3), end=(1, 0)), stroke=NAVY, width=2)
    fingers = [at(28 + row * 2, -96 + row * 9.5, box(0, 0, 17, 9.5, SKIN, 4.7, stroke=NAVY, width=1.6), rotate=-18)
               for row in range(4)]
    arm = [outlined(NAVY, 1.8, path("M-20-88Q-46-92-52-76L-88-20L-56 4L-20-46Z", SKIN)),
           path("M-62-68Q-40-62-27-34L-68 50L-130 30Z", BLUE, stroke=NAVY, width=2),
           line("M-64-61Q-45-55-33-31", WHITE, 4)]
    thumb = path("M-42-77Q-39-88-33-98Q-28-104-23-99Q-21-93-25-83Q-27-71-33-63", SKIN, stroke=NAVY, width=1.6)
    breech = path("M-27-52Q-14-62 0-54Q14-62 27-52L36 10H-36Z", linear(WHITE, SILVER, SLATE, end=(1, 0)), stroke=NAVY,
                  width=2)
    return [arm, forend, thumb, fingers, barrels,
            polygon([(-1.2, -138), (1.2, -138), (3, -54), (-3, -54)], dark(SLATE, 0.6)),
            circle(0, -141, 2.4, SUN, stroke=NAVY, width=1.2), breech]


def aim(colour, frame=0):
    """The corners mark the square in which a dish is hit."""
    corners = [at(0, 0, line("M15-24.5H21Q24.5-24.5 24.5-21V-15", colour, 2.8), rotate=angle)
               for angle in range(0, 360, 90)]
    reach = (12, 10.5, 9, 10.5)[frame]
    ticks = [line([polar(reach + 2, angle), polar(22, angle)], WHITE, 1.6) for angle in range(0, 360, 90)]
    ring = [line(arc(0, 0, 18.5, angle + 14, angle + 76), colour, 2.2 + (12 - reach) * 0.25)
            for angle in range(0, 360, 90)]
    return [circle(0, 0, 18.5, WHITE, opacity=0.12), outlined(NAVY, 1, corners, ring, ticks),
            circle(0, 0, 1.3, colour, stroke=NAVY, width=0.7)]


def locked_aim():
    return [circle(0, 0, 18.5, NAVY, opacity=0.4), aim(light(SLATE, 0.3)), emblem(PADLOCK, 0, 0, 10)]


def fire_mark(colour):
    cross = [circle(0, 0, 8.5, None, stroke=WHITE, width=2.2), circle(0, 0, 1.8, WHITE),
             [line([polar(6, angle), polar(12, angle)], WHITE, 2.2) for angle in range(0, 360, 90)]]
    return [circle(0, 0, 35, WHITE, opacity=0.35), circle(0, 0, 30.5, dark(colour, 0.45), stroke=NAVY, width=2.2),
            ellipse(0, -2.4, 29, 27, linear(light(colour, 0.3), dark(colour, 0.08))),
            line(arc(0, -1, 24.5, 200, 245), WHITE, 2.2, opacity=0.7), at(0, -10, outlined(NAVY, 1.2, cross)),
            heading("FIRE", 0, 12, 10)]


def miss(frame):
    size, fade = (0.6, 1.1, 1, 1, 1)[frame], (1, 1, 1, 0.8, 0.4)[frame]
    return at(20, 20, outlined(NAVY, 1.5, line("M-9-13L9 5M9-13L-9 5", RUBY, 5.5)), heading("MISS", 0, 11, 8),
              scale=size, opacity=fade)


for name, turn in (("left", -GUN_TURN), ("center", 0), ("right", GUN_TURN)):
    picture(f"ak_{name}gun.png", GUN_W, GUN_H, at(GUN_W / 2, 155, gun(), rotate=turn))
for name, tone in (("left", LEFT), ("right", RIGHT)):
    sheet(f"ak_{name}aim.png", 4, AIM, AIM, [at(AIM / 2, AIM / 2, aim(tone, frame)) for frame in range(4)])
    picture(f"ak_{name}fire.png", 72, 72, at(36, 36, fire_mark(tone)))
picture("ak_aimdisable.png", AIM, AIM, at(AIM / 2, AIM / 2, locked_aim()))
sheet("ak_firefail.png", 5, 40, 40, map(miss, range(5)))
