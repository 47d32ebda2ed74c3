"""How to shoot: the ball flies the opposite way to the drag, like a slingshot."""

from basketball.balls import GLOSS, ball, guide_dot
from basketball.courts import beach
from basketball.hoop import RAIL_X, RIM_MIDDLE, board, net, rail
from kit.lettering import heading
from kit.palette import BLUE, NAVY, SUN, WHITE
from kit.shapes import GOLD_LETTERS, hand, sparkle
from kit.svg import at, circle, line, rect
from tutorial.page import SCENE_H, SCENE_W, Step, Tip, page, pointer, touch
from tutorial.tips import FEVER_TIP, combo_tip

BOARD_FOOT = (24, 46)
HOOP_SCALE = 0.48
WAITING = (82, 56)
PRESSED, PULLED = (103, 48), (119, 90)


def flight(share):
    """From the waiting ball to the middle of the rim."""
    (x0, y0), (x1, y1) = WAITING, (BOARD_FOOT[0] + RIM_MIDDLE * HOOP_SCALE, BOARD_FOOT[1])
    return x0 + (x1 - x0) * share, y0 + (y1 - y0) * share - 140 * share * (1 - share)


def court(ball_at, swish=0):
    return [at(-4, -22, beach(), scale=0.45), rect(0, 0, SCENE_W, SCENE_H, WHITE, opacity=0.38),
            at(*BOARD_FOOT, board(), at(RAIL_X, 128, rail(196)), scale=HOOP_SCALE),
            at(*ball_at, ball(), GLOSS, scale=0.56), at(*BOARD_FOOT, net(swish), scale=HOOP_SCALE)]


def dots(first, last):
    return [at(*flight(step / 14), guide_dot(0, 0), scale=0.55) for step in range(first, last)]


press = [court(WAITING), touch(*PRESSED, 34)]
pull = [court(WAITING), dots(2, 10), circle(*PRESSED, 5, None, stroke=NAVY, width=1.3, stroke_dasharray="2 2.5"),
        pointer(*PRESSED, 35, 69), touch(*PULLED, 28)]
release = [court((flight(1)[0], flight(1)[1] + 3), 1), dots(0, 13), sparkle(54, 50, 5, SUN), sparkle(49, 64, 3.5, SUN),
           heading("+400", 106, 24, 12, GOLD_LETTERS, slant=8),
           line("M110 73L106 68M116 70V64M122 73L126 68", NAVY, 1.6), hand(116, 77, 30)]

page("tutorial_basketball.png", "HOW TO PLAY: BASKETBALL", BLUE,
     [Step("TOUCH", ["Put a finger down near", "the middle of the screen."], press),
      Step("PULL BACK", ["Drag away from the hoop.", "The dots show the path."], pull),
      Step("LET GO", ["Lift your finger to shoot.", "A longer pull flies farther."], release)],
     [Tip(at(1, 5.5, board(), net(4), scale=0.26), ["Bounce it off the board", "for an easier basket."]),
      combo_tip("Baskets"), FEVER_TIP])
