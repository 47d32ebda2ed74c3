"""The backdrop, the game's logo and the rays that turn behind it."""

from kit.emblems import BALL, CLAY, HURDLE, TARGET, emblem
from kit.lettering import heading, text
from kit.palette import BLUE, CREAM, FESTIVE, GRASS, HAZE, NAVY, SKY, SUN, TRACK, WHITE, dark, light, mix
from kit.recipes import picture
from kit.shapes import GOLD_LETTERS, cloud, rays, sparkle, star, trophy
from kit.svg import at, circle, clip, ellipse, line, linear, mask, outlined, path, polygon, radial, rect
from scenery.landscape import glow, peak
from scenery.stadium import bunting, crowd, floodlight, tree


def landscape():
    far, near = mix(BLUE, HAZE, 0.72), mix(BLUE, HAZE, 0.55)
    return [rect(0, 0, 480, 230, linear("#3BA5EC", SKY, light(SKY, 0.8))),
            cloud(70, 78, 96), cloud(436, 64, 76), cloud(300, 104, 52, opacity=0.8), cloud(178, 44, 56, opacity=0.8),
            [peak(x, 200, w, h, far) for x, w, h in ((20, 190, 84), (215, 210, 70), (370, 200, 88))],
            [peak(x, 204, w, h, near) for x, w, h in ((115, 190, 78), (300, 150, 52), (465, 190, 76))],
            path("M0 186Q70 168 150 186T310 184T480 178V230H0Z", mix(GRASS, HAZE, 0.4))]


def grandstand():
    awning = [path(f"M{x} 190h16v7a8 5 0 0 1-16 0Z", light(TRACK, 0.15) if x % 32 else WHITE) for x in range(0, 480,
                                                                                                             16)]
    pennants = [[line([(x, 190), (x, 172)], WHITE, 1),
                 path(f"M{x} 172q5-1 12 3.500q-7 3.5-12 3.5Z", FESTIVE[index % 3])]
                for index, x in enumerate(range(16, 480, 64))]
    boards = [[rect(x, 234, 60, 12, light(FESTIVE[index % 3], 0.15) if index % 2 else CREAM),
               text("ARVENDAL", x + 30, 240, 5.5, mix(BLUE, HAZE, 0.2)) if index % 2 == 0 else
               [sparkle(x + dx, 240, 3.5) for dx in (18, 30, 42)]] for index, x in enumerate(range(0, 480, 60))]
    return [floodlight(48, 192, 62), floodlight(432, 192, 62), pennants,
            [tree(x, 196, 22, mix(GRASS, HAZE, 0.25)) for x in (104, 122, 180, 300, 360, 378)],
            crowd(0, 480, 194, 5), rect(0, 194, 480, 11, NAVY, opacity=0.15), awning, boards]


def arena():
    lawn = rect(0, 246, 480, 74, light(GRASS, 0.08))
    stripes = [polygon([(240 + x, 246), (264 + x, 246), (240 + (x + 24) * 2.2, 320), (240 + x * 2.2, 320)],
                       light(GRASS, 0.22)) for x in range(-288, 288, 48)]
    lanes = [ellipse(240, 214, 380 + lane * 34, 60 + lane * lane * 0.9 + lane * 9, None, stroke=CREAM,
                     width=1.2 + lane * 0.25) for lane in range(6)]
    infield = ellipse(240, 214, 380, 60, WHITE)
    return clip(lawn, rect(0, 246, 480, 74, linear(light(TRACK, 0.22), TRACK)), clip(infield, lawn, stripes), lanes,
                rect(0, 246, 480, 2.5, NAVY, opacity=0.15))


def logo():
    ribbon = [polygon([(side * 50, 76), (side * 80, 76), (side * 73, 85), (side * 80, 94), (side * 50, 94)],
                      dark(TRACK, 0.35), stroke=NAVY, width=2) for side in (-1, 1)]
    sports = [emblem(HURDLE, -68, 28, 13, rotate=-14), emblem(CLAY, 67, 31, 15, rotate=18),
              emblem(TARGET, -37, 26, 16), emblem(BALL, 37, 26, 16.5, rotate=20)]
    word = dict(slant=7, fit=172, tracking=0.02)
    return at(95, 5, ribbon, sports, trophy(0, 21, 22),
              outlined(NAVY, 2, rect(-62, 70, 124, 20, linear(light(TRACK, 0.15), TRACK), 3)),
              text("ARVENDAL", 0, 54, 26, outline=NAVY, width=5, shadow=4, **word),
              text("ARVENDAL", 0, 55.5, 26, "#D9731A", outline="#D9731A", width=0.8, **word),
              text("ARVENDAL", 0, 53.5, 26, GOLD_LETTERS, **word),
              heading("SPORTS FESTIVAL", 0, 81.5, 8, tracking=0.08), star(0, 95, 7),
              star(-16, 94, 5), star(16, 94, 5), sparkle(-77, 45, 5), sparkle(58, 44, 4))


picture("main_back.png", 480, 320, landscape(), grandstand(), arena(), bunting(-10, 240, -2, 18, 13, 15),
        bunting(240, 490, -2, 18, 13, 15))
picture("main_title.png", 190, 110, logo())
picture("main_titleback.png", 200, 200,
        mask(circle(100, 100, 100, radial((0.45, WHITE), (1, WHITE, 0))),
             rays(100, 100, 100, light(SUN, 0.7), opacity=0.8)),
        glow(100, 100, 80, WHITE, 0.9))
