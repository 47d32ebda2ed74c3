"""The words and bursts that flash over a round."""

from kit.lettering import BLACK, heading, load_face
from kit.palette import BLUE, GRASS, MAGENTA, NAVY, RUBY, SKY, SUN, TRACK, VIOLET, WHITE, dark, light
from kit.recipes import sheet
from kit.shapes import GOLD_LETTERS, LIME_LETTERS, rays, sparkle, star, star_points
from kit.svg import at, circle, line, linear, mask, outlined, polar, polygon, radial, silhouette
from shops.items import SIGNS


def banner(word, size, fill, pose):
    """A word about the origin, rimmed in white. `pose(index)` gives a letter's lift and scale."""
    font = load_face(BLACK)
    starts, length = font.layout(word, 0.05)
    letters = []
    for index, (letter, start) in enumerate(zip(word, starts)):
        lift, scale = pose(index)
        if scale and letter != " ":
            x = (start + font.advance(letter) / 2 - length / 2) * size
            letters.append(at(x, -lift, heading(letter, 0, 0, size, fill, slant=8, width=3.2, shadow=3), scale=scale))
    return [silhouette(letters, WHITE, 2), letters]


def ready(frame):
    """It keeps to the top of its frame, clear of the items that parade below it."""
    def pose(index):
        age = frame - index // 2
        hop = 3 if frame - 4 == index else 0
        return hop, 0 if age < 0 else (0.7, 1.12, 1)[min(age, 2)]

    return at(128, 26, banner("READY?", 30, GOLD_LETTERS, pose))


def go(frame):
    streaks = [line([(side * (76 + frame * 5 - abs(y) * 0.3), y), (side * (96 + frame * 8 - abs(y)), y)], WHITE, 3.5)
               for side in (-1, 1) for y in (-13, 0, 13)]
    return at(128, 31, outlined(NAVY, 1.4, streaks),
              at(0, 0, banner("GO!", 44, LIME_LETTERS, lambda _: (0, 1)), scale=(0.8, 1.04, 0.97, 1)[frame]))


def time_over(frame):
    def wave(index):
        return (0, 1.4, 0, -1.4)[(frame + index) % 4], 1

    twinkles = [star(x, y, 7 + (frame + index) % 2 * 2.5, rotate=frame * 18)
                for index, (x, y) in enumerate(((-96, -24), (96, -24), (-110, 14), (110, 14)))]
    return at(125, 51, twinkles, at(0, -23, banner("TIME", 34, GOLD_LETTERS, wave)),
              at(0, 22, banner("OVER!", 37, linear(light(TRACK, 0.45), RUBY), wave)))


def combo(frame):
    """The count is written 20 points above the middle of the frame."""
    size, fade = (0.55, 1.06, 0.96, 1, 1, 1.02)[frame], (1, 1, 1, 1, 0.9, 0.5)[frame]
    burst = [polygon(star_points(0, 0, 40, 0.74, 11), linear(MAGENTA, VIOLET), stroke=NAVY, width=2),
             polygon(star_points(0, 0, 31, 0.74, 11), WHITE, opacity=0.2)]
    sparks = [sparkle(*polar(34 + frame * 2.2, angle), 6.5 - frame * 0.7, light(SUN, 0.6))
              for angle in range(-60, 300, 60)]
    return at(60, 49, at(0, 0, at(0, 0, burst, rotate=frame * 4), heading("COMBO", 0, 19, 13.5, slant=8), scale=size),
              frame and sparks, opacity=fade)


def halo(radius, colour, turn):
    return mask(circle(0, 0, radius, radial((0.45, WHITE), (1, WHITE, 0))), circle(0, 0, radius, colour, opacity=0.5),
                at(0, 0, rays(0, 0, radius, light(colour, 0.7)), rotate=turn))


def shield(frame):
    spread = frame / 8
    return at(80, 80, halo(72, SKY, spread * 30),
              circle(0, 0, 46 + spread * 30, None, stroke=WHITE, width=4.5 - spread * 3.5, opacity=1 - spread),
              at(0, -4, SIGNS["shield"], scale=3.5 + 0.3 * abs(1 - 2 * spread)),
              [sparkle(*polar(54, angle + spread * 90), 5 + (frame + angle // 90) % 2 * 3)
               for angle in range(0, 360, 90)],
              heading("SAVED!", 0, 42, 14, linear(WHITE, light(BLUE, 0.6)), slant=8))


def bonus_time(frame):
    reach, fade = 28 + frame * 5.8, min(1, 1.7 - frame * 0.28)
    return at(67.5, 67.5, circle(0, 0, reach, None, stroke=light(GRASS, 0.5), width=9 - frame * 1.4),
              circle(0, 0, reach - 6, None, stroke=WHITE, width=2),
              frame < 2 and circle(0, 0, 28, WHITE, opacity=0.8 - frame * 0.4),
              [star(*polar(reach + 2, angle + frame * 6), 7.5 - frame * 0.5) for angle in range(0, 360, 45)],
              [sparkle(*polar(reach - 4, angle + frame * 6), 4, dark(SUN, 0.05)) for angle in range(22, 360, 45)],
              opacity=fade)


sheet("ready.png", 2, 256, 65, map(ready, range(10)))
sheet("go.png", 2, 256, 65, map(go, range(4)))
sheet("timeover.png", 2, 250, 105, map(time_over, range(4)))
sheet("game_combo.png", 3, 120, 120, map(combo, range(6)))
sheet("shield.png", 4, 160, 160, map(shield, range(8)))
sheet("bonustime.png", 6, 135, 135, map(bonus_time, range(6)))
