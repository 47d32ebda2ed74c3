"""Shapes that several screens share. Emblems are given by their centre and radius, frames by their rectangle."""

from kit.lettering import heading, text
from kit.palette import BLUE, BRONZE, CREAM, GRASS, NAVY, ORANGE, RUBY, SAND, SILVER, SUN, WHITE, dark, light
from kit.svg import arc, at, circle, clip, ellipse, group, line, linear, outlined, path, polar, polygon, rect

GOLD_LETTERS = linear((0.15, light(SUN, 0.6)), (0.55, SUN), (1, "#FFA826"))
LIME_LETTERS = linear((0.1, "#F1FFB0"), (1, light(GRASS, 0.1)))
MEDAL_COLOURS = {1: SUN, 2: SILVER, 3: BRONZE}


def _emblem(cx, cy, r, *drawing, **style):
    """Emblems are drawn with a radius of 10."""
    return at(cx, cy, drawing, scale=r / 10, **style)


def _edge(r):
    """An emblem's outline: it grows more slowly than the emblem does."""
    return dict(stroke=NAVY, width=min(2.2, 0.7 + r * 0.06) * 10 / r)


def button(x, y, w, h, colour=GRASS, label=None, size=None, r=None):
    """A raised button that fills the rectangle, outline included. The middle of its face is at `button_middle`."""
    r = r or min(h * 0.3, 13)
    lip = _lip(h)
    face = rect(x + 2, y + 2, w - 4, h - 4 - lip, linear(light(colour, 0.22), colour), r - 2)
    return [rect(x, y, w, h, NAVY, r),
            rect(x + 2, y + 2, w - 4, h - 4, dark(colour, 0.42), r - 2),
            face,
            rect(x + 4.5, y + 3.5, w - 9, (h - lip) * 0.4, linear((0, WHITE, 0.42), (1, WHITE, 0.08)), max(r - 4, 1)),
            label and heading(label, x + w / 2, y + button_middle(h), size or h * 0.34, fit=w - 18)]


def _lip(h):
    return min(h * 0.11, 6)


def button_middle(h):
    return (h - _lip(h)) / 2 - h * 0.015


def panel(x, y, w, h, title=None, colour=BLUE, header=34, fill=CREAM, r=14):
    """A framed card with a coloured header band."""
    inside = rect(x + 2.5, y + 2.5, w - 5, h - 5, fill, r - 2.5)
    band = [rect(x, y, w, header, linear(light(colour, 0.2), colour)),
            [polygon([(left, y), (left + 12, y), (left - 4, y + header), (left - 16, y + header)], WHITE, opacity=0.09)
             for left in range(int(x), int(x + w + 24), 24)],
            rect(x, y + header - 3, w, 3, dark(colour, 0.35)),
            rect(x, y + header, w, 2.5, NAVY, opacity=0.12)]
    return [rect(x, y, w, h, NAVY, r), inside,
            clip(inside, rect(x, y + h - 6.5, w, 4, dark(fill, 0.13)), header and band),
            title and heading(title, x + w / 2, y + header / 2 - 0.5, header * 0.4, fit=w - 70)]


def well(x, y, w, h, fill=SAND, r=None):
    """A sunken field for a number or a name."""
    r = min(h / 2, 8) if r is None else r
    hollow = rect(x, y, w, h, dark(fill, 0.2), r)
    return [hollow, clip(hollow, rect(x, y + 1.5, w, h, fill, r))]


def star_points(cx, cy, r, inner=0.5, tips=5):
    return [polar(r * (inner if step % 2 else 1), step * 180 / tips - 90, cx, cy) for step in range(2 * tips)]


def star(cx, cy, r, colour=SUN, **style):
    points = star_points(0, 0.6, 10, 0.53)
    facets = [polygon([(0, 0.6), points[tip], points[tip + 1]], dark(colour, 0.16)) for tip in range(0, 10, 2)]
    return _emblem(cx, cy, r, polygon(points, colour), facets, polygon(points, None, **_edge(r)), **style)


def sparkle(cx, cy, r, colour=WHITE, **style):
    return _emblem(cx, cy, r, path("M0-10Q1.5-1.5 10 0Q1.5 1.5 0 10Q-1.5 1.5-10 0Q-1.5-1.5 0-10Z", colour), **style)


def rays(cx, cy, r, fill=WHITE, count=12, **style):
    step = 360 / count
    wedges = "".join(f"{arc(cx, cy, r, ray * step, (ray + 0.5) * step)}L{cx} {cy}Z" for ray in range(count))
    return path(wedges, fill, **style)


def coin(cx, cy, r, **style):
    return _emblem(cx, cy, r, circle(0, 0, 9.5, SUN, **_edge(r)), circle(0, 0, 6.6, "#F5A31A"),
                   polygon(star_points(0, 0.3, 5), light(SUN, 0.55)),
                   line(arc(0, 0, 7.8, 195, 255), WHITE, 1.1, opacity=0.85), **style)


def ruby(cx, cy, r, **style):
    rim = [(-5.5, -7.5), (5.5, -7.5), (10, -2), (0, 9), (-10, -2)]
    return _emblem(cx, cy, r, polygon(rim, RUBY),
                   polygon([(-5.5, -7.5), (5.5, -7.5), (10, -2), (-10, -2)], light(RUBY, 0.3)),
                   polygon([(0, -7.5), (4.2, -2), (-4.2, -2)], light(RUBY, 0.62)),
                   polygon([(4.2, -2), (10, -2), (0, 9)], "#A81248"),
                   polygon([(-4.2, -2), (4.2, -2), (0, 9)], light(RUBY, 0.12)),
                   polygon(rim, None, **_edge(r)), sparkle(-4.8, -4.3, 2.4), **style)


HEART_PATH = "M0 9C-4 6-10 2-10-3C-10-9.5-2.5-10.5 0-5.2C2.5-10.5 10-9.5 10-3C10 2 4 6 0 9Z"


def heart(cx, cy, r, colour="#FF4757", **style):
    body = path(HEART_PATH, dark(colour, 0.35))
    return _emblem(cx, cy, r, body, clip(body, at(-1.2, -1.8, path(HEART_PATH, colour))),
                   path(HEART_PATH, None, **_edge(r)), line("M-7.2-3Q-7-5.8-4.6-5.8", WHITE, 1.5, opacity=0.85),
                   **style)


def medal(cx, cy, r, rank=1, ribbon=True, **style):
    """The medal of rank 1, 2 or 3. Its ribbon reaches 1.7 r above the centre."""
    colour = MEDAL_COLOURS[rank]
    straps = [polygon([(side * 9, -17), (side * 2, -17), (-side * 3, -7), (side * 4, -7)], tone, **_edge(r))
              for side, tone in ((1, RUBY), (-1, BLUE))]
    return _emblem(cx, cy, r, ribbon and straps, circle(0, 0, 9.5, colour, **_edge(r)),
                   circle(0, 0, 7, light(colour, 0.4), stroke=dark(colour, 0.25), width=0.8),
                   text(str(rank), 0, 0, 8.5, NAVY), **style)


def trophy(cx, cy, r, colour=SUN, **style):
    cup = "M-6-9H6V-4C6 0 3.5 2 1.3 2.6V5.5H-1.3V2.6C-3.5 2-6 0-6-4Z"
    handles = line("M-6-7H-9C-9-2.5-7-1-4.5-0.5M6-7H9C9-2.5 7-1 4.5-0.5", dark(colour, 0.2), 1.4)
    return _emblem(cx, cy, r,
                   outlined(NAVY, _edge(r)["width"] * 0.8, handles, path(cup, colour),
                            rect(-3.6, 4.8, 7.2, 2, dark(colour, 0.2), 0.8), rect(-5.2, 6.6, 10.4, 3, ORANGE, 0.8),
                            rect(-6.8, -9.8, 13.6, 1.8, light(colour), 0.9)),
                   path("M3-8H6V-4C6 0 3.5 2 1.3 2.6V4.8H0V2C2.5 0 3-3 3-8Z", dark(colour, 0.16)),
                   polygon(star_points(0, -3.8, 2.9), WHITE), line("M-4.4-6.6V-4", WHITE, 0.9, opacity=0.7), **style)


def cloud(cx, cy, w, colour=WHITE, shade="#DDF1FC", **style):
    """An unoutlined cloud w wide and 0.4 w high."""
    puffs = [rect(-50, 0, 100, 20, colour, 10), circle(-24, 2, 15, colour), circle(2, -2, 19, colour),
             circle(27, 5, 13, colour)]
    return at(cx, cy, puffs, clip(puffs, ellipse(8, 24, 62, 11, shade)), scale=w / 100, **style)


def hand(x, y, height=40, **style):
    """A gloved hand pointing up, with its fingertip at (x, y)."""
    glove = [rect(-3.5, 0, 7, 24, WHITE, 3.5), rect(3, 11, 6, 12, WHITE, 3), rect(8.5, 12.5, 5.5, 12, WHITE, 2.8),
             rect(13.5, 15, 5, 11, WHITE, 2.5), path("M-3.5 18H18.5V26Q18.5 32 15 35H1Q-3 32-3.5 27Z", WHITE),
             line([(-8.5, 20), (0, 30)], WHITE, 6.5)]
    return at(x, y, outlined(NAVY, 1.6, glove), line("M3.4 13V19M8.8 14.5V19.5M13.8 16.5V20.5", NAVY, 1),
              group(rect(-0.5, 34, 17, 6, BLUE, 2), stroke=NAVY, width=1.6), scale=height / 40, **style)
