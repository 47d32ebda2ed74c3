"""Text as outlines, read straight from the font files so that no machine's font setup changes a picture.

A text's `size` is the height of its capitals in points, and its `y` is the middle of that height.
"""

import functools

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

from kit.palette import NAVY, WHITE
from kit.svg import at, flatten, path

BLACK = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf"
BOLD = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf"

_PAIR_ADJUSTMENT = 2
_EXTENSION = 9


class Face:
    """A font file, measured in capital heights."""

    def __init__(self, file):
        font = TTFont(file)
        self._glyphs = font.getGlyphSet()
        self._names = font.getBestCmap()
        self._unit = 1 / font["OS/2"].sCapHeight
        self._pair_tables = [table.ExtSubTable if lookup.LookupType == _EXTENSION else table
                             for lookup in font["GPOS"].table.LookupList.Lookup for table in lookup.SubTable
                             if getattr(table, "ExtensionLookupType", lookup.LookupType) == _PAIR_ADJUSTMENT]

    def advance(self, character):
        return self._glyphs[self._names[ord(character)]].width * self._unit

    @functools.cache
    def kerning(self, left, right):
        first, second = self._names[ord(left)], self._names[ord(right)]
        for table in self._pair_tables:
            if first not in table.Coverage.glyphs:
                continue
            if table.Format == 1:
                pairs = table.PairSet[table.Coverage.glyphs.index(first)].PairValueRecord
                record = next((pair for pair in pairs if pair.SecondGlyph == second), None)
            else:
                row = table.Class1Record[table.ClassDef1.classDefs.get(first, 0)]
                record = row.Class2Record[table.ClassDef2.classDefs.get(second, 0)]
            if record:
                return getattr(record.Value1, "XAdvance", 0) * self._unit
        return 0

    def layout(self, string, tracking):
        """Where each character starts, and the width of them all."""
        starts, pen = [], 0
        for character, following in zip(string, [*string[1:], None]):
            starts.append(pen)
            pen += self.advance(character) + (self.kerning(character, following) + tracking if following else 0)
        return starts, pen

    def outline(self, character, x, baseline, size):
        pen = SVGPathPen(self._glyphs, ntos=lambda value: f"{value:.2f}")
        scale = size * self._unit
        self._glyphs[self._names[ord(character)]].draw(TransformPen(pen, (scale, 0, 0, -scale, x, baseline)))
        return pen.getCommands()


load_face = functools.cache(Face)


def text_width(string, size, face=BLACK, tracking=0.03):
    return load_face(face).layout(string, tracking)[1] * size


def text(string, x, y, size, fill=WHITE, *, align="centre", outline=None, width=None, shadow=0, fit=None,
         face=BLACK, tracking=0.03, slant=0, **style):
    """One line of text.

    `align` is "left", "centre" or "right" of x. `outline` is a colour, `width` how far it reaches beyond the
    letters, `shadow` how far it is drawn out below them. Text wider than `fit` shrinks. `slant` leans it, in degrees.
    """
    font = load_face(face)
    starts, length = font.layout(string, tracking)
    if fit:
        size = min(size, fit / length)
    left = -length * {"left": 0, "centre": 0.5, "right": 1}[align]
    d = "".join(font.outline(character, (left + start) * size, size / 2, size)
                for character, start in zip(string, starts))
    lean = f"skewX({-slant})" if slant else None
    reach = (width or 0.6 + size * 0.09) if outline else 0
    edge = path(d, outline or NAVY, stroke=outline, width=2 * reach, transform=lean)
    layers = [at(0, shadow / 2, edge) + at(0, shadow, edge) if shadow else "", edge if outline else "",
              path(d, fill, transform=lean)]
    return at(x, y, layers, **style)


def heading(string, x, y, size, fill=WHITE, **style):
    """Text in the house style: outlined in navy, with a drop."""
    return text(string, x, y, size, fill, **{"outline": NAVY, "shadow": size * 0.11, **style})


def paragraph(lines, x, y, size, fill=NAVY, leading=1.65, **style):
    """Lines of running text; y is the middle of the first."""
    style = {"face": BOLD, "tracking": 0.01, **style}
    return flatten(text(words, x, y + row * size * leading, size, fill, **style) for row, words in enumerate(lines))
