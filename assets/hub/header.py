"""The bar across the top of the hub."""

from hub.frames import field
from kit.emblems import PLUS, emblem
from kit.lettering import text
from kit.palette import BLUE, DEEP, GRASS, NAVY, SUN, WHITE, dark, light
from kit.recipes import picture
from kit.shapes import HEART_PATH, coin, heart, ruby, star_points
from kit.svg import at, linear, outlined, path, polygon, rect

HEART_SLOTS = (217.5, 234, 250.5, 267, 283.5)
HOLLOW = dark(DEEP, 0.75)

picture("main_head.png", 480, 32,
        rect(0, 0, 480, 32, linear(light(BLUE, 0.08), dark(BLUE, 0.25))), rect(0, 30, 480, 2, NAVY),
        rect(0, 0, 480, 1.5, WHITE, opacity=0.25),
        [field(left, right, 16.5, 20, HOLLOW) for left, right in ((10, 74), (96, 192), (205, 346))],
        field(376, 468, 16, 20, HOLLOW), ruby(13, 17, 10.5), coin(98, 16.5, 11),
        [at(x, 16, path(HEART_PATH, light(DEEP, 0.08)), scale=0.72) for x in HEART_SLOTS])
picture("main_heart.png", 18, 18, heart(9, 9, 7.8))
picture("main_plus.png", 24, 26, rect(2, 2, 20, 21, dark(GRASS, 0.4), 6, stroke=NAVY, width=1.6),
        rect(2.8, 2.8, 18.4, 17, linear(light(GRASS, 0.3), GRASS), 5), emblem(PLUS, 12, 11.7, 5.6))
picture("main_level.png", 80, 14, rect(0, 0, 80, 14, linear(light(GRASS, 0.35), GRASS, dark(GRASS, 0.15)), 5),
        rect(3, 1.5, 74, 3.5, WHITE, 2, opacity=0.35))

# The level's figures stand two points left of and below this picture's centre.
picture("main_levelstar.png", 36, 36,
        outlined(NAVY, 1.5, polygon(star_points(16, 19.8, 14, 0.64), linear(light(SUN, 0.4), "#FFA826"), stroke=SUN,
                                    width=1.5)))
picture("pressbackkey.png", 236, 40, rect(1, 10, 234, 27, NAVY, 13, stroke=WHITE, width=1.5),
        text("Press Esc again to quit", 118, 23.5, 10))
