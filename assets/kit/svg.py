"""A small drawing vocabulary. Lengths are points, y runs down, angles are degrees clockwise from +x.

A drawing is a string of SVG, or any nesting of lists of them, painted in order. Keyword arguments become SVG
attributes (`stroke_dasharray="2 2"`); `stroke=NAVY, width=2` outlines a shape. Joins and caps are round.
"""

import hashlib
import math
import re

PIXELS_PER_POINT = 2

_definitions = {}


def number(value):
    return f"{round(value, 3) + 0:g}" if isinstance(value, float) else str(value)


def flatten(drawing):
    return drawing if isinstance(drawing, str) else "".join(flatten(part) for part in drawing if part)


def element(tag, content="", **attributes):
    listed = "".join(f' {key.replace("_", "-")}="{number(value)}"'
                     for key, value in attributes.items() if value is not None)
    return f"<{tag}{listed}>{flatten(content)}</{tag}>"


def _shape(tag, geometry, fill, width=None, **style):
    return element(tag, **geometry, fill=fill or "none", stroke_width=width, **style)


def _define(tag, content, **attributes):
    """Definitions are named after their content, so drawings combine without clashes."""
    name = "d" + hashlib.sha1(element(tag, content, **attributes).encode()).hexdigest()[:12]
    _definitions[name] = element(tag, content, id=name, **attributes)
    return f"url(#{name})"


def rect(x, y, w, h, fill, r=0, **style):
    return _shape("rect", dict(x=x, y=y, width=w, height=h, rx=min(r, w / 2, h / 2) or None), fill, **style)


def box(cx, cy, w, h, fill, r=0, **style):
    """A rectangle given by its centre."""
    return rect(cx - w / 2, cy - h / 2, w, h, fill, r, **style)


def circle(cx, cy, r, fill, **style):
    return _shape("circle", dict(cx=cx, cy=cy, r=r), fill, **style)


def ellipse(cx, cy, rx, ry, fill, **style):
    return _shape("ellipse", dict(cx=cx, cy=cy, rx=rx, ry=ry), fill, **style)


def path(d, fill, **style):
    return _shape("path", dict(d=d), fill, **style)


def through(points):
    """Path data for straight lines through the points."""
    return "M" + "L".join(f"{number(x)} {number(y)}" for x, y in points)


def polygon(points, fill, **style):
    return path(through(points) + "Z", fill, **style)


def line(course, colour, width, **style):
    """A stroke along a list of points, or along path data."""
    return path(course if isinstance(course, str) else through(course), None, stroke=colour, width=width, **style)


def polar(radius, angle, cx=0, cy=0):
    return cx + radius * math.cos(math.radians(angle)), cy + radius * math.sin(math.radians(angle))


def arc(cx, cy, radius, start, end):
    """Path data for a clockwise arc."""
    (x0, y0), (x1, y1) = polar(radius, start, cx, cy), polar(radius, end, cx, cy)
    return f"M{x0:.3f} {y0:.3f}A{radius} {radius} 0 {int(end - start > 180)} 1 {x1:.3f} {y1:.3f}"


def group(*drawing, width=None, **style):
    return element("g", drawing, stroke_width=width, **style)


def at(x, y, *drawing, scale=1, rotate=0, **style):
    """Puts a drawing's origin at (x, y). `scale` may be a pair: (-1, 1) mirrors."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({number(x)} {number(y)}) rotate({number(rotate)}) scale({sx:.5g} {sy:.5g})"
    return group(drawing, transform=transform, **style)


def clip(outline, *drawing):
    """The part of the drawing inside `outline`, which is made of plain shapes, not groups."""
    return group(drawing, clip_path=_define("clipPath", outline))


def mask(stencil, *drawing):
    """The drawing shows where the stencil is white and is cut away where it is black or empty."""
    area = dict(maskUnits="userSpaceOnUse", x=-2000, y=-2000, width=4000, height=4000)
    return group(drawing, mask=_define("mask", stencil, **area))


def blur(radius, *drawing):
    spread = element("feGaussianBlur", stdDeviation=radius)
    area = dict(x="-100%", y="-100%", width="300%", height="300%", color_interpolation_filters="sRGB")
    return group(drawing, filter=_define("filter", spread, **area))


def silhouette(drawing, colour, grow=0):
    """The drawing in one colour, `grow` points fatter on every side."""
    def repaint(match):
        attributes = match[2]
        width = re.search(r' stroke-width="([^"]*)"', attributes)
        total = 2 * grow + (float(width[1]) if width and ' stroke="' in attributes else 0)
        fill = "none" if 'fill="none"' in attributes else colour
        geometry = re.sub(r' (fill|stroke|stroke-width)="[^"]*"', "", attributes)
        return f'<{match[1]}{geometry} fill="{fill}" stroke="{colour}" stroke-width="{number(total)}">'

    return re.sub(r"<(rect|circle|ellipse|path)([^>]*)>", repaint, flatten(drawing))


def outlined(colour, width, *drawing):
    """One outline around several shapes together, with none between them."""
    return silhouette(drawing, colour, width) + flatten(drawing)


def _stops(stops):
    """A stop is a colour (evenly spaced), (offset, colour) or (offset, colour, opacity)."""
    spelled = [(index / (len(stops) - 1), stop) if isinstance(stop, str) else stop for index, stop in enumerate(stops)]
    return [element("stop", **dict(zip(("offset", "stop_color", "stop_opacity"), stop))) for stop in spelled]


def linear(*stops, start=(0, 0), end=(0, 1)):
    """A fill that runs down the shape's bounding box, or from `start` to `end` in shares of it."""
    return _define("linearGradient", _stops(stops), x1=start[0], y1=start[1], x2=end[0], y2=end[1])


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    return _define("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=radius)


def document(w, h, drawing):
    """A whole SVG file of w x h points, holding the definitions that the drawing refers to."""
    body = flatten(drawing)
    used, pending = {}, [body]
    while pending:
        for name in re.findall(r"url\(#(d[0-9a-f]{12})\)", pending.pop()):
            if name not in used:
                used[name] = _definitions[name]
                pending.append(used[name])
    return element("svg", [element("defs", used.values()), body], xmlns="http://www.w3.org/2000/svg",
                   width=round(w * PIXELS_PER_POINT), height=round(h * PIXELS_PER_POINT),
                   viewBox=f"0 0 {number(w)} {number(h)}", stroke_linejoin="round", stroke_linecap="round")
