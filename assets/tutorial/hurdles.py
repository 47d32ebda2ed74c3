"""How to jump: a tap hops, and a held press leaps."""

from hurdles.backdrop import boards, far, grandstand
from hurdles.runner import LEAP, figure, running
from hurdles.track import HURDLE_W, HURDLES, SURFACE_H, TILE, blue_arcade, body, hurdle, surface
from kit.lettering import heading
from kit.palette import NAVY, ORANGE, SUN, TRACK, WHITE
from kit.shapes import GOLD_LETTERS, coin
from kit.svg import arc, at, circle, line, outlined
from tutorial.page import Step, Tip, page, touch

SCALE = 0.58
GROUND = 160


def stadium(tiles, *action):
    """`tiles` pairs a left end with a place in its segment; the action is measured from the track's surface."""
    track = [at(x, 0, at(0, -SURFACE_H / 2, surface()), at(0, SURFACE_H / 2, body(blue_arcade(), place))) for x, place in tiles]
    return at(0, 0, at(-40, -30, far()), at(0, GROUND - 140, grandstand()), at(0, GROUND - 148, boards()),
              at(0, GROUND, track, action), scale=SCALE)


def standing_hurdle(x, name):
    height, colour = HURDLES[name]
    return at(x - HURDLE_W / 2, -height, hurdle(height, colour))


def trail(course):
    return outlined(NAVY, 1.2, line(course, WHITE, 4, stroke_dasharray="0.1 10"))


STRAIGHT = [(x, "middle") for x in range(0, 3 * TILE, TILE - 1)]

hop = [stadium(STRAIGHT, trail("M14 0Q50-70 100-46"), standing_hurdle(96, "hurdle1.png"), at(98, -3, figure(LEAP[6]))),
       touch(113, 72, 32), heading("TAP", 113, 50, 10, GOLD_LETTERS)]
leap = [stadium(STRAIGHT, trail("M8 0Q30-110 84-106"), [standing_hurdle(x, "hurdle3.png") for x in (72, 102, 132)],
                at(104, -66, figure(LEAP[6]))),
        outlined(NAVY, 1, line(arc(113, 72, 14, -90, 190), SUN, 3)), touch(113, 72, 32), heading("HOLD", 113, 47, 10, GOLD_LETTERS)]
gap = [stadium([(-36, "last"), (168, "first")], trail("M44 0Q70-84 116-80M150-70Q180-50 196 0"), at(122, -42, figure(LEAP[7]))),
       touch(113, 72, 32)]

page("tutorial_hurdle.png", "HOW TO PLAY HURDLES", TRACK,
     [Step("TAP TO HOP", ["You run by yourself. Tap", "anywhere for a small jump."], hop),
      Step("HOLD TO LEAP", ["Keep your finger down", "to jump higher and farther."], leap),
      Step("MIND THE GAPS", ["Jump at the end of the track", "to reach the next stretch."], gap)],
     [Tip(at(0, 15, figure(running(0.85)), scale=0.44), ["Tap in the air to jump", "again as you land."]),
      Tip([circle(0, 0, 12, ORANGE, stroke=NAVY, width=1.5), heading("×3", 0, -0.5, 10)],
          ["Clean jumps in a row are", "worth more and more."]),
      Tip(coin(0, 0, 12), ["Fill the gauge for FEVER:", "double points and coins!"])])
