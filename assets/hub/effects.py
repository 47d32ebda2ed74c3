"""The hub's short animations."""

from kit.lettering import heading
from kit.palette import FESTIVE, NAVY, SKY, SUN, VIOLET, WHITE, light, mix
from kit.recipes import sheet
from kit.shapes import GOLD_LETTERS, heart, rays, sparkle, star, star_points
from kit.svg import at, box, circle, linear, mask, polar, polygon, radial


def spinner(frame):
    dots = [circle(*polar(15.5, (frame - age) * 40 - 90, 28, 28), 4.4 - age * 0.32,
                   mix(SUN, SKY, min(1, age / 4)), opacity=1 - age * 0.08) for age in range(9)]
    return [circle(28, 28, 25, NAVY, stroke=WHITE, width=2), dots]


def heart_burst(frame):
    reach, fade = 13 + frame * 6.5, 1 - frame * 0.19
    return at(45, 45, circle(0, 0, reach * 0.85, None, stroke=WHITE, width=5 - frame, opacity=fade),
              frame < 2 and heart(0, 0, 11 + frame * 4, opacity=1 - frame * 0.4),
              [heart(*polar(reach, angle), 5 - frame * 0.5, opacity=fade) for angle in range(30, 390, 60)],
              [sparkle(*polar(reach * 0.8, angle), 4, SUN, opacity=fade) for angle in range(0, 360, 60)])


def level_up(frame):
    size = (0.5, 1.12, 0.96, 1, 1.03, 1)[frame]
    confetti = [at(*polar(48 + frame * 4.5 + piece % 3 * 5, piece * 47), box(0, 0, 6, 3.5, FESTIVE[piece % 7], 1),
                   rotate=piece * 31 + frame * 50) for piece in range(23)]
    glow = mask(circle(0, 0, 84, radial((0.5, WHITE), (1, WHITE, 0))), circle(0, 0, 84, SUN, opacity=0.45),
                at(0, 0, rays(0, 0, 84, light(SUN, 0.7)), rotate=frame * 8))
    rosette = [polygon(star_points(0, 0, 60, 0.87, 18), SUN, stroke=NAVY, width=2.5),
               circle(0, 0, 46, radial(light(VIOLET, 0.3), VIOLET), stroke=NAVY, width=2),
               star(0, -44, 15), star(-25, -36, 9, rotate=-25), star(25, -36, 9, rotate=25)]
    words = dict(slant=7, width=3.2)
    return at(85, 85, glow, confetti,
              at(0, 0, rosette, heading("LEVEL", 0, -9, 20, **words),
                 heading("UP!", 0, 20, 24, GOLD_LETTERS, **words),
                 scale=size))


def double_experience(frame):
    tone = light(VIOLET, frame * 0.12)
    return at(26, 16, box(0, 0, 46, 20, linear(light(tone, 0.2), tone), 7, stroke=NAVY, width=1.5),
              heading("EXP", -8.5, -0.5, 7.5), heading("×2", 12.5, -0.5, 8.5 + frame * 0.5, GOLD_LETTERS,
                                                       tracking=-0.05),
              sparkle(-19 + frame * 18, -10 if frame % 2 == 0 else 10, 4.5), scale=0.94 + frame * 0.04)


sheet("loading.png", 9, 56, 56, map(spinner, range(9)))
sheet("heartpang.png", 5, 90, 90, map(heart_burst, range(5)))
sheet("levelup.png", 3, 170, 170, map(level_up, range(6)))
sheet("expx2.png", 3, 52, 32, map(double_experience, range(3)))
