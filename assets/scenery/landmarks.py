"""Built things for the backdrops, each with its foot at the origin and about 100 high."""

from kit.palette import CREAM, LAMPLIGHT, NAVY, SUN, TRACK, WHITE, WOOD, dark, light
from kit.svg import at, circle, clip, ellipse, line, path, polygon, radial, rect


def _shaded(body, *details):
    """The body with its details, and its right side in shade."""
    return [body, clip(body, details, rect(5, -120, 120, 120, NAVY, opacity=0.12))]


def flag(colour):
    return [line("M0 0V-98", CREAM, 2.6), path("M1-96Q12-100 22-92T44-84Q32-78 22-78T1-70Z", colour),
            circle(0, -99, 2.8, SUN)]


def tent(colour):
    stripes = [polygon([(0, -88), (x, -46), (x + 16, -46)], colour) for x in range(-56, 56, 32)]
    scallops = [circle(x, -46, 8, colour if index % 2 == 0 else WHITE) for index, x in enumerate(range(-48, 49, 16))]
    return [_shaded(rect(-48, -48, 96, 48, CREAM), path("M0-44Q-4-14-20 0H20Q4-14 0-44Z", dark(colour, 0.55))),
            scallops,
            polygon([(0, -88), (56, -46), (-56, -46)], WHITE), stripes, at(0, -86, flag(colour), scale=0.22)]


def parasol(colour):
    canopy = path("M-56-62Q-46-98 0-100Q46-98 56-62Q42-69 28-62Q14-69 0-62Q-14-69-28-62Q-42-69-56-62Z", WHITE)
    return at(0, 0, line("M0 0V-102", CREAM, 3), canopy,
              clip(canopy, path("M0-100Q-24-90-28-60H-60V-100ZM0-100Q24-90 28-60H0Z", colour)), rotate=-8)


def lantern(post, paper=LAMPLIGHT):
    return [circle(0, -82, 42, radial((0.1, LAMPLIGHT, 0.6), (1, LAMPLIGHT, 0))), rect(-2.5, -72, 5, 72, post),
            rect(-6, -6, 12, 6, post, 2), rect(-9, -93, 18, 22, paper, 3, stroke=post, width=2.4),
            ellipse(0, -82, 3.5, 5.5, WHITE, opacity=0.85), path("M-15-91Q-4-96 0-103Q4-96 15-91Z", post)]


def pagoda(wall, roof):
    floors = []
    for base, half in ((0, 26), (-27, 20), (-52, 14)):
        eaves = (f"M{-half - 15}-23Q{-half}-21 {-half * 0.4}-32H{half * 0.4}Q{half}-21 {half + 15}-23"
                 f"Q{half + 10}-16 {half}-17H{-half}Q{-half - 10}-16 {-half - 15}-23Z")
        floors += [rect(-half, base - 20, 2 * half, 20, wall), rect(-half * 0.6, base - 15, half * 1.2, 11, CREAM),
                   rect(-1, base - 15, 2, 11, wall), at(0, base, path(eaves, roof))]
    return [line("M0-80V-100", SUN, 2), floors]


def cabin(wall, roof, window=LAMPLIGHT):
    logs = [line(f"M-56 {y}H56", dark(wall, 0.25), 1.2) for y in range(-80, 0, 10)]
    return [rect(26, -98, 14, 36, dark(wall, 0.35)), _shaded(path("M-54 0V-46L0-88L54-46V0Z", wall), logs),
            line("M-64-42L0-92L64-42", roof, 13), rect(-36, -36, 20, 36, dark(wall, 0.5), 2), circle(0, -60, 7, window),
            rect(4, -38, 32, 22, window, 2), line("M20-38V-16M4-27H36", dark(wall, 0.4), 2)]


def barn():
    return [_shaded(path("M-56 0V-52L-38-82L0-98L38-82L56-52V0Z", "#D5503A")),
            line("M-61-48L-40-84L0-101L40-84L61-48", CREAM, 6), rect(-9, -78, 18, 18, "#7A3428", stroke=CREAM, width=3),
            line("M-24 0V-44H24V0M-24-44L24 0M24-44L-24 0", CREAM, 3.5)]


def windmill():
    sail = [rect(1, -44, 11, 34, CREAM), line("M1-36H12M1-28H12M1-20H12M6.5-44V-10", light(WOOD, 0.2), 0.7),
            line("M0 0V-45", dark(WOOD, 0.2), 1.8)]
    return [_shaded(path("M-19 0L-11-60H11L19 0Z", "#F2DDB8")), path("M-14-58Q-12-76 0-78Q12-76 14-58Z", "#B8503A"),
            path("M-5 0V-11A5 5 0 0 1 5-11V0Z", dark(WOOD, 0.3)), rect(-2.5, -36, 5, 8, dark(WOOD, 0.3), 2),
            [at(0, -63, sail, rotate=angle) for angle in range(28, 360, 90)], circle(0, -63, 3, dark(WOOD, 0.4))]


def lighthouse():
    return [_shaded(path("M-15 0L-9-72H9L15 0Z", WHITE), [rect(-16, y, 32, 14, TRACK) for y in (-58, -29)]),
            rect(-7, -88, 14, 14, LAMPLIGHT, stroke="#4A628C", width=1.6), rect(-13, -76, 26, 4.5, "#4A628C", 1.5),
            path("M-11-87Q-6-97 0-100Q6-97 11-87Z", TRACK), path("M-3.5 0V-7A3.5 3.5 0 0 1 3.5-7V0Z", "#4A628C")]


def sailboat(colour):
    return [path("M2-100Q36-60 42-22H2Z", WHITE), path("M-4-86Q-14-50-36-22H-4Z", colour),
            path("M-42-16H48L32 0H-30Z", dark(colour, 0.45)), line("M-52 2H56", WHITE, 3, opacity=0.6)]


def balloon(colour, stripe):
    envelope = path("M-9-18C-18-34-35-46-35-66A35 34 0 0 1 35-66C35-46 18-34 9-18Z", colour)
    return [line("M-8-18L-5-8M8-18L5-8", dark(WOOD), 1), rect(-6.5, -9, 13, 9, WOOD, 2),
            _shaded(envelope, ellipse(0, -58, 23, 43, stripe), ellipse(0, -58, 9, 43, colour))]


def hay_bale():
    straw = "#EFC04E"
    return [rect(-30, -96, 110, 96, dark(straw, 0.18), 44), circle(-22, -48, 48, straw),
            line("M-22-48a7 7 0 0 1 14 0a15 15 0 0 1-30 0a23 23 0 0 1 46 0a32 32 0 0 1-63 0", dark(straw, 0.22), 4)]


def snowman():
    return [line("M-18-50L-42-66M18-50L42-62", "#6A4A3C", 3), _shaded(circle(0, -24, 27, "#EEF4FF")),
            _shaded(circle(0, -62, 19, "#EEF4FF")), line("M-15-47Q0-40 15-47M9-44L13-28", TRACK, 6),
            rect(-11, -98, 22, 20, NAVY, 2), line("M-17-78H17", NAVY, 4),
            polygon([(0, -64), (-17, -59), (0, -58)], "#FF8F1F"),
            [circle(x, y, 2.1, NAVY) for x, y in ((-7, -68), (6, -68), (-2, -30), (-2, -19))]]


def giraffe(colour):
    return [path("M-26-42Q-24-52-6-54Q4-58 16-92L22-96L35-88L33-84L23-86Q16-62 12-42Q-6-34-26-42Z", colour),
            line("M-23-42L-26-20L-24 0M-17-42L-16-20L-19 0M3-42L2 0M9-44L12-20L11 0", colour, 3.4),
            line("M19-94L17-101M22-95L22-102M-25-46Q-31-40-31-28", colour, 1.6)]


def fence(left, right, y, height, colour):
    """Unlike the others, it is drawn in place."""
    rails = [line([(left, y - height * share), (right, y - height * share)], dark(colour, 0.14), height * 0.14)
             for share in (0.35, 0.72)]
    return [rails, [rect(x - height * 0.09, y - height, height * 0.18, height, colour, height * 0.07)
                    for x in range(left, right + 1, int(height * 1.2))]]
