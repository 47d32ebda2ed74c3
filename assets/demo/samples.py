"""The game's icon, and what the demonstration server hands out: invented apps and friends."""

from hub.people import Look, portrait
from kit.lettering import heading, text
from kit.palette import (BLUE, CREAM, GRASS, NAVY, ORANGE, RUBY, SILVER, SKIN, SKY, SUN, TEAL, TRACK, VIOLET, WHITE,
                         dark, light)
from kit.recipes import picture
from kit.shapes import GOLD_LETTERS, button, rays, sparkle, trophy
from kit.svg import at, circle, clip, ellipse, line, linear, outlined, path, radial, rect

SPACE = linear(dark(VIOLET, 0.7), VIOLET)

ROCKET = [outlined(NAVY, 0.8, path("M-2.5 7Q0 17 2.5 7Z", SUN), path("M-3 0L-8 6V9L0 5 8 9V6L3 0Z", TRACK),
                   path("M0-13Q8-5 4 7H-4Q-8-5 0-13Z", WHITE)),
          path("M0-13Q2.8-10 4-7H-4Q-2.8-10 0-13Z", TRACK), circle(0, -2, 2.6, SKY, stroke=NAVY, width=0.8)]
MELON = [outlined(NAVY, 0.9, path("M-12-4A12 12 0 0 0 12-4Z", dark(GRASS, 0.2))),
         path("M-10.3-4A10.3 10.3 0 0 0 10.3-4Z", CREAM),
         path("M-9-4A9 9 0 0 0 9-4Z", light(RUBY, 0.15)),
         [ellipse(x, y, 0.7, 1.1, NAVY) for x, y in ((-5, -1), (0, 1.5), (5, -1))]]
FISH = [outlined(NAVY, 0.9, path("M-5 0L-12-6Q-10 0-12 6Z", TRACK), path("M-2-5L1-9.5 5-5Z", TRACK),
                 ellipse(2, 0, 9.5, 6.5, ORANGE)),
        line("M-1-5Q-3 0-1 5", WHITE, 2), circle(6.5, -1.5, 1.3, NAVY), circle(12, -9, 1.5, WHITE, opacity=0.7)]

FRIENDS = (
    Look(TRACK, SKIN, "#6B3E26", "short"), Look(TEAL, SKIN, "#C8552B", "tail"),
    Look(SUN, "#B97A50", "#2E2A3A", "curls"), Look(VIOLET, "#F0B586", "#2E2A3A", "bob"),
    Look(BLUE, SKIN, "#F0C04A", "short", RUBY), Look(RUBY, "#C98A5E", "#3A2A22", "tail", SUN),
    Look(GRASS, "#F0B586", "#A5482A", "curls"), Look(ORANGE, SKIN, SILVER, "bob"),
)


def advertisement():
    inside = rect(3, 3, 294, 194, SPACE, 11)
    stars = [sparkle(x, y, 2.5 + (x + y) % 3, opacity=0.8)
             for x, y in ((20, 60), (44, 44), (96, 18), (130, 26), (131, 104), (18, 124), (112, 140), (280, 90),
                          (262, 15))]
    return [rect(0, 0, 300, 200, WHITE, 14), inside,
            clip(inside, stars, circle(40, 250, 105, TEAL), ellipse(30, 172, 16, 7, dark(TEAL)),
                 ellipse(86, 186, 11, 5, dark(TEAL))),
            at(72, 88, ROCKET, scale=4.2, rotate=28), heading("ROCKET", 208, 50, 25, slant=7),
            heading("HOP", 208, 88, 35, GOLD_LETTERS, slant=7), text("Bounce from moon to moon!", 208, 122, 7.5),
            button(146, 140, 126, 42, GRASS, "PLAY FREE"), rect(11, 11, 58, 16, SUN, 5),
            text("SAMPLE", 40, 19, 7.5, NAVY)]


picture("demo_ad.png", 300, 200, advertisement())
for number, (fill, sign) in enumerate(((SPACE, at(0, 0, ROCKET, rotate=35)),
                                       (linear(light(SUN, 0.5), SUN), at(0, -1, MELON, rotate=-15)),
                                       (linear(SKY, BLUE), FISH)), 1):
    picture(f"demo_app{number}.png", 38, 38, rect(0, 0, 38, 38, fill), at(19, 19, sign, scale=1.1))
for number, look in enumerate(FRIENDS, 1):
    picture(f"demo_friend{number}.png", 25, 25, rect(0, 0, 25, 25, light(look.shirt, 0.65)),
            at(12.5, 12, portrait(look), scale=0.72))

ICON_FACE = rect(3, 3, 58, 58, radial(light(SKY, 0.5), BLUE, radius=0.7), 12)
picture("icon.png", 64, 64, rect(1, 1, 62, 62, NAVY, 14), ICON_FACE,
        clip(ICON_FACE, rays(32, 30, 50, WHITE, opacity=0.2), ellipse(32, 70, 52, 22, TRACK),
             [ellipse(32, 70, 52, ry, None, stroke=CREAM, width=1) for ry in (22, 16)]),
        trophy(32, 32, 22), sparkle(52, 12, 5))
