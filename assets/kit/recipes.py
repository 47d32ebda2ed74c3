"""The kinds of asset. Each function here registers output files; build.py makes those whose fingerprint changed."""

import hashlib
import io
import math
import plistlib
import subprocess
from pathlib import Path
from typing import Callable, NamedTuple

import numpy
from PIL import Image

from kit.lettering import BLACK, load_face, text
from kit.palette import WHITE, channels
from kit.svg import PIXELS_PER_POINT, at, clip, document, rect

_EXTRUSION = 2
_PAGE_WIDTH = 1024
_OWN_SOURCE = Path(__file__).read_bytes()


class Recipe(NamedTuple):
    fingerprint: str
    make: Callable[[], bytes]


REGISTRY = {}


def generated(name, make, sources=(), key=""):
    """The bytes that `make()` returns, made again when a file in `sources` or the text `key` changes."""
    if name in REGISTRY:
        raise ValueError(f"two recipes make {name}")
    digest = hashlib.sha256(_OWN_SOURCE + key.encode())
    for source in sources:
        digest.update(Path(source).read_bytes())
    REGISTRY[name] = Recipe(digest.hexdigest(), make)


def rasterise(svg, *options):
    """PNG bytes of an SVG document."""
    return subprocess.run(["rsvg-convert", *options], input=svg.encode(), stdout=subprocess.PIPE, check=True).stdout


def to_image(png):
    return Image.open(io.BytesIO(png)).convert("RGBA")


def to_png(image):
    stream = io.BytesIO()
    image.save(stream, "PNG")
    return stream.getvalue()


def svg_file(name, source):
    """A hand-written SVG file, whose width and height are in points."""
    generated(name, lambda: rasterise(source.read_text(), f"--zoom={PIXELS_PER_POINT}"), [source])


def picture(name, w, h, *drawing):
    """A picture of w x h points with its origin at the top left."""
    svg = document(w, h, drawing)
    generated(name, lambda: rasterise(svg), key=svg)


def sheet(name, columns, w, h, frames, margin=1 / PIXELS_PER_POINT):
    """A grid of w x h frames in reading order, each drawn from its own top left.

    The clear margin keeps a frame's neighbours from bleeding into it when it is scaled.
    """
    inside = rect(margin, margin, w - 2 * margin, h - 2 * margin, WHITE)
    cells = [at(index % columns * w, index // columns * h, clip(inside, frame)) for index, frame in enumerate(frames)]
    picture(name, columns * w, math.ceil(len(cells) / columns) * h, cells)


def _pack(sizes):
    """Lays rectangles out in rows; returns their corners and the size of the page."""
    corners, x, y, right, bottom = [], 0, 0, 0, 0
    for w, h in sizes:
        if x and x + w > _PAGE_WIDTH:
            x, y = 0, bottom
        corners.append((x, y))
        x += w
        right, bottom = max(right, x), max(bottom, y + h)
    return corners, (right, bottom)


def image_atlas(name, sizes, paint, sources=(), key=""):
    """X.plist and X.png. `sizes` maps frame names to sizes in pixels, and `paint(frame)` returns an RGBA image."""
    texture = name.replace(".plist", ".png")
    corners, page_size = _pack((w + 2 * _EXTRUSION, h + 2 * _EXTRUSION) for w, h in sizes.values())
    frames = {frame: [x + _EXTRUSION, y + _EXTRUSION, *size] for (frame, size), (x, y) in zip(sizes.items(), corners)}

    def make_page():
        page = Image.new("RGBA", page_size)
        for frame, corner in zip(sizes, corners):
            extruded = numpy.pad(numpy.asarray(paint(frame)), [(_EXTRUSION,) * 2] * 2 + [(0, 0)], mode="edge")
            page.paste(Image.fromarray(extruded), corner)
        return to_png(page)

    _plist(name, {"texture": texture, "frames": frames})
    generated(texture, make_page, sources, key + repr(frames))


def atlas(name, frames):
    """X.plist and X.png from {"frame.png": (w, h, drawing)}."""
    documents = {frame: document(*content) for frame, content in frames.items()}
    sizes = {frame: (round(w * PIXELS_PER_POINT), round(h * PIXELS_PER_POINT)) for frame, (w, h, _) in frames.items()}
    image_atlas(name, sizes, lambda frame: to_image(rasterise(documents[frame])), key=repr(documents))


def bitmap_font(name, characters, size, fill=WHITE, *, face=BLACK, spacing=0, line_height=None, shift=0, plate=None,
                **style):
    """X.fnt and its page X_font.png, styled like `text`. Capitals and digits are centred in the line.

    The digits are equally wide, so that a running score hardly jitters; only the thin 1 is narrower. `spacing` is
    added to each advance, and `shift` draws the text that far right of where its label stands.
    `plate(character, advance)` draws what lies under a character, about its middle.
    """
    def pixels(points):
        return round(points * PIXELS_PER_POINT)

    font = load_face(face)
    characters = sorted(set(characters))
    digit_width = max(font.advance(digit) for digit in "0123456789")
    widths = {**dict.fromkeys("023456789", digit_width), "1": 0.78 * digit_width}
    advances = [pixels(widths.get(c, font.advance(c)) * size + spacing) for c in characters]
    line = 2 * pixels((line_height or size * 1.5) / 2)
    overhang = pixels(size * 0.3 + 2)
    height = 2 * pixels(size + 2)
    corners, (page_w, page_h) = _pack((advance + 2 * overhang, height) for advance in advances)

    page = name.replace(".fnt", "_font.png")
    rows = [f'info face="{Path(name).stem}" size={pixels(size)} unicode=1 padding=0,0,0,0 spacing=0,0',
            f"common lineHeight={line} base={(line + pixels(size)) // 2} scaleW={page_w} scaleH={page_h} pages=1",
            f'page id=0 file="{page}"',
            f"chars count={len(characters)}"]
    glyphs = []
    for character, advance, (x, y) in zip(characters, advances, corners):
        width = advance + 2 * overhang
        rows.append(f"char id={ord(character)} x={x} y={y} width={width} height={height} "
                    f"xoffset={pixels(shift) - overhang} yoffset={(line - height) // 2} xadvance={advance} page=0")
        glyphs.append(at((x + width / 2) / PIXELS_PER_POINT, (y + height / 2) / PIXELS_PER_POINT,
                         plate and plate(character, advance / PIXELS_PER_POINT),
                         text(character, 0, 0, size, fill, face=face, **style)))
    _literal(name, "\n".join(rows) + "\n")
    picture(page, page_w / PIXELS_PER_POINT, page_h / PIXELS_PER_POINT, glyphs)


def particles(name, texture, **settings):
    """A particle file; README.md lists the settings. A colour is given as (colour, opacity)."""
    def encode(key, value):
        if key in ("startColor", "endColor"):
            return [channel / 255 for channel in channels(value[0])] + [float(value[1])]
        return value if key in ("maxParticles", "additive") else float(value)

    _plist(name, {"texture": texture, **{key: encode(key, value) for key, value in settings.items()}})


def _literal(name, content):
    generated(name, content.encode, key=content)


def _plist(name, content):
    _literal(name, plistlib.dumps(content).decode())
