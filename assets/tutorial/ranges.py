"""The tutorials of archery and clay shooting, illustrated with the events' own drawings."""

from archery.backdrops import stadium
from archery.display import steering_pad, wind_bar, wind_head, wind_meter
from archery.equipment import arrow_tail, bow, face, nocked_arrow, sight, target
from clay.backdrops import alpine_meadow
from clay.equipment import GUN_TURN, LEFT, RIGHT, aim, fire_mark, gun
from clay.targets import BIRD_COLOURS, DISH_COLOURS, bird, burst, dish
from kit.lettering import heading
from kit.palette import NAVY, ORANGE, RUBY, TEAL, WHITE
from kit.shapes import GOLD_LETTERS, hand
from kit.svg import at, circle, clip, line, outlined, rect
from round import fever
from tutorial.page import SCENE_H, SCENE_W, Step, Tip, page, pointer, touch
from tutorial.tips import FEVER_TIP, badge

MIDDLE = SCENE_W / 2


def view(backdrop, x, y, scale):
    """The backdrop with its point (x, y) at the top middle of the scene."""
    return at(MIDDLE - x * scale, -y * scale, backdrop, scale=scale)


def banned(x, y, r):
    return at(x, y, outlined(WHITE, 1, circle(0, 0, r, None, stroke=RUBY, width=2.6),
                             line([(-r * 0.7, -r * 0.7), (r * 0.7, r * 0.7)], RUBY, 2.2)))


def drawing_the_bow():
    return [view(stadium(), 240, 40, 0.5), at(MIDDLE, 27, target(), scale=0.5),
            at(MIDDLE, 15, bow(), nocked_arrow(), scale=0.42),
            pointer(88, 60, 52, 90), touch(108, 72, 34)]


def steering():
    return [view(stadium(), 240, 48, 0.7), at(MIDDLE, 29, target(), scale=0.72),
            at(MIDDLE - 34, 30, sight(), scale=0.8),
            pointer(MIDDLE - 21, 30, 17, 0, WHITE), at(MIDDLE, 89, steering_pad(), scale=0.56),
            touch(MIDDLE + 17, 89, 30, rotate=-25)]


def allowing_for_wind():
    meter = [wind_meter(), at(0, -4.5, clip(rect(0, 0, 44, 9, WHITE), wind_bar())), at(43, -10, wind_head())]
    return [view(stadium(), 240, 26, 1), at(MIDDLE, 64, target()), at(MIDDLE, 20, meter, scale=0.6),
            at(MIDDLE - 36, 64, sight()),
            outlined(NAVY, 0.8, line(f"M{MIDDLE - 33} 59Q{MIDDLE - 18} 38 {MIDDLE - 3} 58", WHITE, 1.8,
                                     stroke_dasharray="0.1 4.5")),
            at(MIDDLE, 64, arrow_tail(), scale=0.5), heading("10!", 116, 52, 14, GOLD_LETTERS, slant=8),
            hand(112, 84, 30, rotate=-20), outlined(NAVY, 0.8, line("M104 81L100 78M110 77L109 73M116 79L119 75", WHITE,
                                                                    1.6))]


def flight(x, y, colour):
    return at(x, y, line("M13-2L30 2M14 3L25 6", WHITE, 1.5, opacity=0.85), dish(colour), scale=1.25)


def tracking():
    return [view(alpine_meadow(), 240, 30, 0.42), at(MIDDLE, 148, gun(), scale=0.42), flight(116, 52, DISH_COLOURS[0]),
            at(40, 34, aim(LEFT), scale=0.72), at(84, 46, aim(RIGHT), scale=0.72),
            pointer(84, 24, 14, -90), pointer(84, 68, 14, 90)]


def firing():
    halves = [rect(x, 0, MIDDLE, SCENE_H, tone, opacity=0.2) for x, tone in ((0, LEFT), (MIDDLE, RIGHT))]
    return [view(alpine_meadow(), 240, 30, 0.42), halves,
            line([(MIDDLE, 0), (MIDDLE, SCENE_H)], WHITE, 1.5, stroke_dasharray="4 4"),
            at(MIDDLE, 142, gun(), scale=0.42, rotate=GUN_TURN), at(42, 32, aim(LEFT), scale=0.72),
            at(98, 38, at(0, 0, burst(1), scale=0.9), at(0, 0, dish(DISH_COLOURS[0]), scale=1.1),
               at(0, 0, aim(RIGHT), scale=0.72)),
            at(21, 94, fire_mark(LEFT), scale=0.52), at(117, 94, fire_mark(RIGHT), scale=0.52),
            hand(109, 97, 26, rotate=35)]


def sparing_birds():
    return [view(fever.backdrop(), 120, 0, 0.76), heading("FEVER!", MIDDLE, 17, 12, GOLD_LETTERS, slant=8),
            at(42, 60, bird(*BIRD_COLOURS[0]), scale=1.15), banned(42, 60, 27), flight(102, 60, DISH_COLOURS[1]),
            at(102, 60, aim(RIGHT), scale=0.72)]


page("tutorial_archery.png", "HOW TO PLAY: ARCHERY", TEAL,
     [Step("DRAG DOWN", ["Drag down to draw the", "bow, and keep holding."], drawing_the_bow()),
      Step("SLIDE TO AIM", ["Slide off centre to steer,", "and back to hold still."], steering()),
      Step("LET GO", ["Wind pushes the arrow,", "so aim a little against it."], allowing_for_wind())],
     [Tip([circle(0, 0, 13, NAVY), at(0, 0, face(), scale=0.48)], ["Rings score 1 to 10.", "Go for the yellow!"]),
      Tip(badge("8+"), ["Keep scoring 8 or more", "to multiply your points."]), FEVER_TIP])

page("tutorial_clay.png", "HOW TO PLAY: CLAY SHOOTING", ORANGE,
     [Step("WATCH", ["The two sights follow the", "dishes by themselves."], tracking()),
      Step("TAP TO FIRE", ["Dish inside a sight? Tap", "that side of the screen."], firing()),
      Step("SPARE THE BIRDS", ["In fever, birds fly past too.", "Shoot only the dishes!"], sparing_birds())],
     [Tip(at(0, 0, dish(DISH_COLOURS[0]), scale=1.4), ["Hits in a row score more", "and more, up to 30 hits."]),
      Tip(at(0, 0, outlined(NAVY, 1.3, line("M-7-7L7 7M7-7L-7 7", RUBY, 5))),
          ["A miss ends the combo", "and jams the gun."]),
      FEVER_TIP])
