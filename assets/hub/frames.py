"""What the hub's panels and buttons have in common."""

from kit.emblems import emblem
from kit.lettering import heading, text, text_width
from kit.palette import DEEP, NAVY, light
from kit.recipes import picture
from kit.shapes import button, button_middle, panel, well

PANEL_W, PANEL_H = 266, 288
CAPTION = light(NAVY, 0.22)


def from_bottom(height):
    """Turns the game's y, which runs up from a picture's bottom edge, into a drawing's."""
    return lambda y: height - y


up = from_bottom(PANEL_H)


def hub_panel(title, colour, sign, header=46, room=160, width=PANEL_W, height=PANEL_H, **style):
    """A panel whose header holds a sign and a title `room` wide, and leaves its right end to the game."""
    middle = header / 2
    return [panel(0, 0, width, height, None, colour, header, **style), sign(25, middle, 13),
            heading(title, 45, middle - 0.5, 15, align="left", fit=room)]


def signed(drawing):
    """Makes an emblem's drawing callable like the kit's `coin` or `ruby`."""
    return lambda cx, cy, r: emblem(drawing, cx, cy, r)


def caption(words, x, y, size=6.5, fill=CAPTION, **style):
    return text(words, x, y, size, fill, tracking=0.08, **style)


def field(left, right, middle, height, fill=DEEP):
    """A well given the way the game places what stands in it."""
    return well(left, middle - height / 2, right - left, height, fill)


def signed_button(w, h, colour, label, drawing=None, size=None, inset=0):
    """A button whose sign and label are centred together."""
    size = size or h * 0.32
    sign = size * 1.5 if drawing else 0
    gap = size * 0.5 if drawing and label else 0
    length = min(text_width(label, size), w - sign - gap - 20)
    left, middle = (w - sign - gap - length) / 2, button_middle(h)
    return [button(inset, 0, w - 2 * inset, h, colour),
            drawing and emblem(drawing, left + sign / 2, middle + size * 0.05, sign / 2),
            label and heading(label, left + sign + gap, middle, size, align="left", fit=length)]


def button_picture(name, w, h, *look, **style):
    picture(name, w, h, signed_button(w, h, *look, **style))
