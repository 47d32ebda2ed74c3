"""Tips that hold for more than one event."""

from kit.lettering import heading
from kit.palette import NAVY, ORANGE
from kit.shapes import coin
from kit.svg import circle
from tutorial.page import Tip

FEVER_TIP = Tip(coin(0, 0, 12), ["Fill the gauge for FEVER:", "double points and coins!"])


def combo_tip(successes):
    return Tip([circle(0, 0, 12, ORANGE, stroke=NAVY, width=1.5), heading("×3", 0, -0.5, 10)],
               [f"{successes} in a row are", "worth more and more."])
