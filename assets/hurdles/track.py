"""The raised track and its hurdles. The runner's feet follow the middle of the surface."""

from kit.palette import BLUE, CREAM, NAVY, ORANGE, RUBY, SUN, TEAL, TRACK, WHITE, dark, light, mix
from kit.recipes import atlas
from kit.shapes import star_points
from kit.svg import at, clip, line, linear, outlined, path, polygon, rect

# The body is tall enough to reach the bottom of the screen from a high segment in the widest view.
TILE, SURFACE_H, BODY_H = 100, 20, 360
HURDLE_W = 24
HURDLES = {"hurdle1.png": (35, ORANGE), "hurdle2.png": (40, TRACK), "hurdle3.png": (52, RUBY)}
SANDSTONE = "#E3B778"
STOREYS = range(24, BODY_H, 92)


def surface():
    return [rect(0, 0, TILE, SURFACE_H, linear(light(TRACK, 0.14), TRACK)),
            [rect(0, y, TILE, 1.5, CREAM) for y in (4.5, 14)],
            polygon([(50, 6), (53, 6), (49, 14), (46, 14)], CREAM, opacity=0.4),
            rect(0, 0, TILE, 1.5, NAVY), rect(0, 18.5, TILE, 1.5, dark(TRACK, 0.4))]


def hurdle(height, colour):
    """Seen a little from the front, with its near foot at the bottom and its far corner `height` up."""
    def leg(x, ground, top, shade):
        return outlined(NAVY, 1.4,
                        line([(x, top), (x, ground - 2.5), (x - 4.5, ground - 2.5)], dark(WHITE, shade), 2.2),
                        line([(x, ground - 12), (x, ground - 2.5), (x - 4.5, ground - 2.5)], dark(SUN, shade), 2.6))

    corners = [(2.5, 5.5), (22.8, 1.2), (22.8, 12), (2.5, 16.5)]
    bar = polygon(corners, WHITE)
    return [leg(18.5, height - 5, 6, 0.2), leg(7.5, height, 9, 0), bar,
            clip(bar, [rect(x, 0, 5.6, 18, colour) for x in (2.5, 9.9, 17.2)]),
            polygon(corners, None, stroke=NAVY, width=2)]


def _arcade(top):
    wall = mix(BLUE, NAVY, 0.1)
    niche = "M22 74V30A28 24 0 0 1 78 30V74Z"
    return at(0, top, path(niche, linear(dark(wall, 0.55), dark(wall, 0.3)), stroke=light(wall, 0.25), width=3),
              path("M39 7H61V44L50 52 39 44Z", TEAL), rect(39, 11, 22, 2.5, SUN),
              polygon(star_points(50, 30, 8), CREAM),
              rect(0, 76, TILE, 7, light(wall, 0.2)), rect(0, 83, TILE, 2, dark(wall, 0.3)))


def blue_arcade():
    wall = mix(BLUE, NAVY, 0.1)
    return [rect(0, 0, TILE, BODY_H, wall), [rect(x, 0, 8, BODY_H, light(wall, 0.12)) for x in (0, TILE - 8)],
            [_arcade(top - 6) for top in STOREYS]]


def stone_wall():
    tones = (0.0, 0.12, 0.04, 0.18, 0.08)
    blocks = [rect(x + 1 - row % 2 * 25, 13 + row * 18, 48, 16, light(SANDSTONE, tones[(row * 2 + x % TILE // 50) % 5]),
                   3)
              for row in range(BODY_H // 18) for x in (0, 50, 100)]
    swag = [path(f"M{50 - r} 11A{r} {r * 0.8} 0 0 0 {50 + r} 11Z", tone)
            for r, tone in ((36, TEAL), (27, CREAM), (18, RUBY), (9, CREAM))]
    return [rect(0, 0, TILE, BODY_H, mix(SANDSTONE, "#8A5A30", 0.4)), blocks,
            path("M14 14A36 29 0 0 0 86 14Z", NAVY, opacity=0.15), swag]


def _end_post():
    """Warns of the gap at a segment's left end."""
    post = rect(0, 0, 9, BODY_H, SUN)
    return [post, clip(post, [polygon([(0, y), (9, y - 7), (9, y + 2), (0, y + 9)], NAVY)
                              for y in range(16, BODY_H + 18, 18)]),
            rect(0, 0, 1.5, BODY_H, NAVY), rect(9, 0, 1.5, BODY_H, NAVY)]


def body(wall, place):
    end = {"first": _end_post(), "middle": "", "last": at(TILE, 0, _end_post(), scale=(-1, 1))}[place]
    return [wall, end, rect(0, 10, TILE, 5, linear((0, NAVY, 0.35), (1, NAVY, 0))),
            rect(0, 0, TILE, 10, NAVY), rect(0, 1.5, TILE, 7, CREAM), rect(0, 6, TILE, 2.5, dark(CREAM, 0.16)),
            rect(0, 30, TILE, BODY_H - 30, linear((0, NAVY, 0), (0.35, NAVY, 0.3), (1, NAVY, 0.5)))]


atlas("trackmap.plist", {
    **{f"tornavel_track{number}_{place}.png": (TILE, BODY_H, body(wall, place))
       for number, wall in ((1, blue_arcade()), (2, stone_wall())) for place in ("first", "middle", "last")},
    "track2.png": (TILE, SURFACE_H, surface()),
    **{name: (HURDLE_W, height, hurdle(height, colour)) for name, (height, colour) in HURDLES.items()}})
