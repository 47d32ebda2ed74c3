"""The game's colours, and the tones made from them."""

NAVY = "#1B2F4E"
SKY = "#5BC0F0"
GRASS = "#6CC644"
TRACK = "#E4572E"
SUN = "#FFC93C"
CREAM = "#FFF7E6"
RUBY = "#E0245E"

WHITE = "#FFFFFF"
BLUE = "#2B7FD9"
TEAL = "#22B8A6"
VIOLET = "#8A5CE0"
MAGENTA = "#E838B0"
ORANGE = "#FF8F1F"
SAND = "#F3E2BD"
WOOD = "#B9783F"
SKIN = "#FFCFA3"
SLATE = "#7F93B0"
SILVER = "#CFDAE8"
BRONZE = "#DB8A4A"
DEEP = "#2A4A7B"
HAZE = "#C6E9FA"
LAMPLIGHT = "#FFDE88"

FESTIVE = (TRACK, SUN, TEAL, WHITE, RUBY, BLUE, ORANGE)


def channels(colour):
    return tuple(int(colour[at:at + 2], 16) for at in (1, 3, 5))


def mix(colour, other, share):
    """The colour `share` of the way towards `other`."""
    return "#" + "".join(f"{round(a + (b - a) * share):02X}" for a, b in zip(channels(colour), channels(other)))


def light(colour, share=0.35):
    return mix(colour, WHITE, share)


def dark(colour, share=0.25):
    """Warm colours shade towards rust and cool ones towards navy, so that neither turns muddy."""
    red, _, blue = channels(colour)
    return mix(colour, "#8A2410" if red > blue + 40 and red > 200 else NAVY, share)
