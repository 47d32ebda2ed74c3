"""The five courts. Each sky begins in the colour that the round shows above it when the view follows a high throw."""

import random

from basketball import props
from kit.lettering import text
from kit.palette import (BLUE, CREAM, GRASS, MAGENTA, NAVY, ORANGE, RUBY, SKY, SUN, TEAL, TRACK, VIOLET, WHITE, dark,
                         light, mix)
from kit.recipes import picture
from kit.shapes import cloud, sparkle, star_points, trophy
from kit.svg import at, blur, circle, ellipse, line, linear, path, polygon, radial, rect
from scenery.landmarks import balloon, lighthouse, parasol, sailboat
from scenery.landscape import glow, palm, peak, pine, ripples, stand
from scenery.stadium import bunting, crowd, tree

W, H = 480, 320
FAR_EDGE = 258
BOUNCE_LINE = H - 37


def sky(horizon, top, *lower):
    return rect(0, 0, W, horizon, linear((0.04, top), *lower))


def floor(surround, court, paint, marks=WHITE, grain=""):
    """Half a court, with the line that the ball bounces on running down its middle."""
    y = BOUNCE_LINE + 2
    outline = [(34, FAR_EDGE + 7), (490, FAR_EDGE + 7), (490, 311), (12, 311)]
    chalk = dict(stroke=marks, width=1.5)
    return [rect(0, FAR_EDGE, W, H - FAR_EDGE, surround), polygon(outline, court),
            path("M32.5 268H120C262 268 268 305 112 305H15Z", light(court, 0.14), **chalk),
            ellipse(142, y, 32, 9, None, **chalk),
            polygon([(28.7, y - 9), (143, y - 9), (141, y + 9), (20.1, y + 9)], paint, **chalk),
            line([(394, FAR_EDGE + 7), (408, 311)], marks, 1.5), ellipse(400, y, 46, 10, paint, **chalk),
            at(400, y, polygon(star_points(0, 0, 28), marks), scale=(1, 0.27)), polygon(outline, None, **chalk), grain,
            rect(0, FAR_EDGE, W, 6, linear((0, NAVY, 0.3), (1, NAVY, 0))),
            rect(0, 292, W, 28, linear((0, NAVY, 0), (1, NAVY, 0.22)))]


def beach():
    surf = "M0 229" + "q20 7 40 1t40 0" * 6
    return [sky(190, "#93D9EC", (0.45, "#A5E2F3"), (1, "#FFF6DC")),
            glow(330, 92, 70, WHITE, 0.8), circle(330, 92, 22, "#FFF3B8"),
            cloud(160, 78, 84), cloud(385, 116, 70), cloud(250, 140, 46, opacity=0.8), cloud(30, 150, 60, opacity=0.8),
            props.birds([(238, 84), (256, 72), (268, 90)], mix(BLUE, WHITE, 0.35)),
            path("M250 186Q290 160 325 174Q350 164 400 186Z", "#A9DAD8"),
            path("M70 186Q100 166 136 168T205 186Z", "#7CCBA0"), stand(lighthouse(), 134, 172, 51),
            rect(0, 185, W, 56, linear("#3BB2E4", "#52CFE0", "#9BEBDD")), ripples(189, 222, WHITE, 34),
            stand(sailboat(TRACK), 236, 200, 29), stand(sailboat(BLUE), 338, 193, 17),
            path(f"{surf}V260H0Z", "#FCE8B6"), line(surf, WHITE, 3.5),
            [props.beach_hut(x, 250, colour)
             for x, colour in ((318, light(TRACK, 0.2)), (352, TEAL), (386, light(BLUE, 0.2)))],
            stand(parasol(light(RUBY, 0.2)), 112, 249, 39, shadow=48), stand(parasol(ORANGE), 208, 251, 39, True, 48),
            [stand(palm("#45B36A"), x, 256, h, x > 240) for x, h in ((466, 144), (430, 96), (52, 80))],
            rect(0, 254, W, 5, CREAM), floor("#F6A06B", "#2FB5B8", "#F47F5A")]


def _roof_truss():
    steel = "#1D3563"
    lattice = line([(x, 30 if x // 12 % 2 else 42) for x in range(0, W + 12, 12)], steel, 1.3)
    return [lattice, line("M0 30H480M0 42H480", steel, 2.2)]


def _banner(x, colour):
    tone = mix(colour, NAVY, 0.35)
    return at(x, 43, path("M-13 0H13V42L0 51-13 42Z", tone), line("M-13 5H13", light(tone, 0.4), 1.5),
              polygon(star_points(0, 24, 8.5), light(tone, 0.55)))


def _spotlight(x, target):
    beam = polygon([(x - 3, 46), (x + 3, 46), (target + 52, 280), (target - 52, 280)],
                   linear((0, "#CFE8FF", 0.4), (1, "#CFE8FF", 0.04)))
    return [blur(1.5, beam), glow(x, 46, 20, WHITE, 0.7), ellipse(x, 46, 5, 3.5, WHITE)]


def _ribbon_board(y, h):
    panels = [[rect(x + 1, y + 1.5, 118, h - 3, mix(colour, NAVY, 0.25), 1.5),
               text(words, x + 60, y + h / 2, h * 0.42, light(colour, 0.75), tracking=0.12)]
              for x, colour, words in zip(range(0, W, 120), (BLUE, VIOLET) * 2, ("ARVENDAL", "NIGHT FINALS") * 2)]
    return [rect(0, y, W, h, "#0B1B3C"), panels]


def arena():
    chance = random.Random(2)
    flashes = [sparkle(chance.uniform(0, W), chance.uniform(118, 225), chance.uniform(2, 4.5), opacity=0.85)
               for _ in range(16)]
    planks = [line([(0, y), (W, y)], "#8A4A1C", 0.5, opacity=0.25) for y in (269, 274, 280, 287, 295, 304)]
    shine = [ellipse(x, 280, 70, 14, radial((0, WHITE, 0.35), (1, WHITE, 0))) for x in (110, 230, 350)]
    screen = [line("M222 42V58M278 42V58", "#1D3563", 2), rect(208, 56, 84, 48, "#24427A", 5),
              rect(213, 61, 74, 34, "#0D2450", 3),
              glow(250, 78, 26, SKY, 0.5), trophy(250, 78, 13), [sparkle(x, 78, 5, SKY) for x in (225, 275)],
              line("M216 99.5H285", SUN, 1.6, stroke_dasharray="0.1 4")]
    return [sky(FAR_EDGE, "#061633", (0.5, "#12295A"), (1, "#1B3A78")), _roof_truss(),
            [_banner(x, colour) for x, colour in ((110, RUBY), (150, TEAL), (350, ORANGE), (390, VIOLET))],
            crowd(0, W, 112, 6, 0, 7), rect(0, 111, W, 45, linear((0, "#102654", 0.95), (1, "#102654", 0.66))),
            rect(0, 154, W, 10, "#0B1B3C"), line("M0 159H480", mix(MAGENTA, NAVY, 0.2), 2, stroke_dasharray="14 6"),
            crowd(0, W, 164, 7, 0, 11), rect(0, 164, W, 78, linear((0, "#102654", 0.72), (1, "#102654", 0.42))),
            flashes, screen, _ribbon_board(239, 19), floor("#27489A", "#E6A95F", "#3463C4", grain=[planks, shine]),
            [_spotlight(x, target) for x, target in ((72, 200), (185, 110), (315, 370), (428, 280))]]


def mountain_lake():
    far, near = "#B4D9EE", "#8DBBE2"
    return [sky(205, "#CDF5F5", (0.5, "#B4E8F5"), (1, "#F4FBEA")), cloud(120, 70, 70), cloud(430, 104, 64),
            peak(40, 205, 230, 104, far), peak(250, 205, 220, 96, far), peak(455, 205, 200, 88, far),
            peak(150, 205, 240, 122, near), peak(345, 205, 260, 138, near), cloud(240, 150, 74, opacity=0.85),
            stand(balloon(light(RUBY, 0.2), CREAM), 250, 103, 51), stand(balloon(TEAL, CREAM), 205, 120, 27),
            path("M0 178Q70 168 170 203H300Q400 172 480 180V210H0Z", "#8CCDA6"),
            [stand(pine("#68B69A"), x, 207, 17 + x * 7 % 9) for x in (*range(4, 160, 11), *range(322, W, 11))],
            rect(0, 205, W, 36, linear("#9FE0EC", "#5CC2E4")),
            [polygon([(x - 80, 205), (x + 80, 205), (x, 232)], WHITE, opacity=0.22) for x in (150, 345)],
            ripples(208, 230, WHITE, 22), stand(sailboat(RUBY), 226, 219, 17),
            path("M0 222Q90 224 180 236T330 228Q410 214 480 218V260H0Z", light(GRASS, 0.25)), props.chalet(378, 236),
            path("M0 244Q200 234 480 244V260H0Z", GRASS),
            [stand(pine("#3A9F6C"), x, base, h)
             for x, base, h in ((432, 244, 62), (464, 250, 92), (326, 240, 38), (62, 246, 60), (92, 244, 40))],
            props.flowers(238, 256, 90), props.picket_fence(FAR_EDGE), floor("#4FA85A", "#E2704A", "#3F9A62")]


def rooftop():
    chance = random.Random(4)
    stars = [sparkle(chance.uniform(0, W), chance.uniform(14, 140), chance.uniform(1, 2.8),
                     opacity=chance.uniform(0.4, 1))
             for _ in range(60)]
    moon = [glow(0, 0, 64, "#BFD8FF", 0.45), circle(0, 0, 23, "#FFF6D6"),
            [circle(x, y, r, "#EFE0B4") for x, y, r in ((-8, -6, 5), (8, 6, 6.5), (-6, 12, 3), (8, -12, 2.5))]]
    mesh = line("".join(f"M{x} 204l36 36M{x} 240l36-36" for x in range(-36, W, 9)), "#8FA6DD", 0.5, opacity=0.35)
    posts = line("M0 204H480" + "".join(f"M{x} 204V240" for x in range(40, W, 80)), "#5A6DB0", 1.8)
    neon = [line("M112 196V240M158 196V240", "#1A2258", 2), glow(135, 182, 52, MAGENTA, 0.4),
            rect(100, 168, 70, 28, "#1A1F58", 7, stroke=light(MAGENTA, 0.35), width=1.8),
            text("HOOPS", 135, 182, 12, light(SKY, 0.6), slant=8)]
    bricks = [rect(x + row % 2 * 12, 243 + row * 5, 22, 4, "#573F8E", 1) for row in range(3) for x in range(-12, W, 24)]
    return [sky(FAR_EDGE, "#022357", (0.36, "#22378A"), (0.6, "#7449B0"), (0.82, "#F078B0")), stars, at(322, 82, moon),
            cloud(362, 102, 76, "#4452A4", "#3A4596", opacity=0.8), cloud(150, 88, 60, "#2C4193", "#263A88"),
            props.skyline(240, 60, 112, "#3F3A94", 0.2), props.skyline(240, 28, 76, "#1F2668", 0.3),
            props.water_tower(428, 240, "#A8668C"), neon, mesh, posts,
            props.string_lights(0, 200, 203, 12, 9), props.string_lights(200, 360, 203, 12, 7),
            props.string_lights(360, 520, 203, 12, 7),
            rect(0, 240, W, 18, "#3E2F72"), bricks, rect(0, 237, W, 5, "#7D6FBE"),
            floor("#2A2F70", "#5A4BBE", "#C8439E", light(SKY, 0.6))]


def old_town():
    haze, dusk = "#C99AB8", "#F3C0B0"
    roofs = [path(f"M{x} 240V{y}l16-14 16 14V240Z", haze) for x, y in zip(range(-10, W, 30), (176, 166, 182, 172) * 5)]
    tower = at(268, 0, path("M-13 240V128H-16L0 82 16 128H13V240Z", haze), circle(0, 143, 8, "#FFEBC8"),
               line("M0 138V143L3.5 145", haze, 1.3))
    houses = [props.town_house(x, 250, floors, mix(colour, dusk, 0.42), style) for x, floors, colour, style in (
        (20, 3, BLUE, 1), (68, 2, SUN, 0), (116, 3, TRACK, 2), (164, 1, TEAL, 1),
        (316, 1, VIOLET, 0), (364, 2, SUN, 2), (412, 3, RUBY, 1), (460, 4, TEAL, 0))]
    quay = [rect(188, 218, 104, 32, linear("#FFD9A0", "#B79AC4")),
            [rect(222 - w / 2, y, w, 1.4, "#FFF6D6", 0.7) for y, w in ((221, 34), (225, 24), (229, 14))],
            stand(sailboat(dark(RUBY)), 262, 231, 22), line("M188 238H292", CREAM, 2),
            line("M189 244H292", CREAM, 11, stroke_dasharray="2.5 4", stroke_linecap="butt")]
    return [sky(225, "#74A3C9", (0.4, "#B7A8D2"), (0.68, "#FFBFA3"), (1, "#FFE3A0")),
            glow(222, 204, 110, "#FFF2C0", 0.85), circle(222, 204, 24, "#FFF6D6"),
            [cloud(x, y, w, "#FFDCCB", "#F7BDB8", opacity=0.9)
             for x, y, w in ((150, 78, 86), (360, 96, 70), (214, 128, 42))],
            props.birds([(300, 72), (316, 62), (326, 78)], "#7A6FA6"), roofs[:6], roofs[10:], at(34, 0, tower), quay,
            houses,
            bunting(140, 388, 166, 16, 17, 8), rect(0, 249, W, 10, "#D9B7AE"), rect(0, 249, W, 2, "#F2D8C6"),
            [tree(x, 255, 36, mix(GRASS, dusk, 0.25)) for x in (92, 388)],
            props.street_lamp(186, 256), props.street_lamp(296, 256),
            floor("#8E7FA8", "#4C7FC4", "#F0A848", CREAM)]


for number, court in enumerate((beach, arena, mountain_lake, rooftop, old_town), 1):
    picture(f"back{number}.png", W, H, court())
