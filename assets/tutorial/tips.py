"""Tips that hold for more than one event."""

from kit.lettering import heading
from kit.palette import MAGENTA, NAVY, VIOLET
from kit.shapes import star_points
from kit.svg import linear, polygon
from tutorial.page import Tip


def badge(word):
    return [polygon(star_points(0, 0, 13, 0.76, 10), linear(MAGENTA, VIOLET), stroke=NAVY, width=1.2),
            heading(word, 0, -0.4, 8.5)]


def combo_tip(successes):
    return Tip(badge("×3"), [f"{successes} in a row are", "worth more and more."])


FEVER_TIP = Tip(badge("×2"), ["Fill the gauge for fever:", "double score, and gold!"])
