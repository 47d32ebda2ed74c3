"""How to jump: a tap hops, and a held press leaps."""

from hurdles.backdrop import boards, far, grandstand
from hurdles.runner import LEAP, figure, running
from hurdles.track import HURDLES, HURDLE_W, SURFACE_H, TILE, blue_arcade, body, hurdle, surface
from kit.lettering import heading
from kit.palette import NAVY, SUN, TRACK, WHITE
from kit.shapes import GOLD_LETTERS
from kit.svg import arc, at, line, outlined, rect
from tutorial.page import Step, Tip, page, touch
from tutorial.tips import FEVER_TIP, combo_tip

SCALE = 0.64
GROUND = 152


def stadium(tiles, *action):
    """`tiles` pairs a left end with a place in its segment; the action is measured from the track's surface."""
    track = [at(x, 0, at(0, -SURFACE_H / 2, surface()), at(0, SURFACE_H / 2, body(blue_arcade(), place)))
             for x, place in tiles]
    return at(0, 0, at(-40, -30, far()), at(0, GROUND - 140, grandstand()), at(0, GROUND - 148, boards()),
              rect(0, 0, 3 * TILE, GROUND - SURFACE_H / 2, WHITE, opacity=0.4), at(0, GROUND, track, action),
              scale=SCALE)


def standing_hurdle(x, name):
    height, colour = HURDLES[name]
    return at(x - HURDLE_W / 2, -height, hurdle(height, colour))


def trail(course):
    return outlined(NAVY, 1.2, line(course, WHITE, 4, stroke_dasharray="0.1 10"))


STRAIGHT = [(x, "middle") for x in range(0, 3 * TILE, TILE - 1)]

hop = [stadium(STRAIGHT, trail("M12 0Q30-44 56-52"), standing_hurdle(90, "hurdle1.png"), at(90, -2, figure(LEAP[6]))),
       touch(113, 72, 32), heading("TAP", 113, 50, 10, GOLD_LETTERS)]
leap = [stadium(STRAIGHT, trail("M8 0Q24-96 62-108"), [standing_hurdle(x, "hurdle3.png") for x in (62, 92, 122)],
                at(96, -62, figure(LEAP[6]))),
        outlined(NAVY, 1, line(arc(113, 72, 14, -90, 190), SUN, 3)), touch(113, 72, 32),
        heading("HOLD", 113, 47, 10, GOLD_LETTERS)]
gap = [stadium([(-40, "last"), (158, "first")], trail("M34 0Q48-64 78-80M142-76Q172-56 184 0"),
               at(110, -42, figure(LEAP[7]))),
       touch(18, 36, 28)]

page("tutorial_hurdle.png", "HOW TO PLAY: HURDLES", TRACK,
     [Step("TAP TO HOP", ["You run by yourself. Tap", "anywhere for a small jump."], hop),
      Step("HOLD TO LEAP", ["Keep your finger down", "to jump higher and farther."], leap),
      Step("MIND THE GAPS", ["Jump where the track ends", "to reach the next stretch."], gap)],
     [Tip(at(0, 15, figure(running(0.85)), scale=0.44), ["Tap in the air to jump", "again as you land."]),
      combo_tip("Hurdles"), FEVER_TIP])
