"""The buttons beside the hub's panels."""

from hub.frames import button_picture
from kit.emblems import AGAIN, CROSS, GEAR, HOUSE, PLAY, TILES, emblem
from kit.lettering import heading
from kit.palette import BLUE, GRASS, NAVY, ORANGE, TRACK, VIOLET, WHITE, dark, light
from kit.recipes import picture
from kit.shapes import button, coin
from kit.svg import circle, linear, rect

button_picture("main_start.png", 196, 80, GRASS, "START", PLAY, size=23)
button_picture("main_moreapps.png", 94, 36, VIOLET, "MORE", TILES, size=9)
button_picture("main_option.png", 94, 36, BLUE, "OPTIONS", GEAR, size=9)
button_picture("gameover_home.png", 196, 44, BLUE, "HOME", HOUSE)
button_picture("gameover_newgame.png", 196, 58, GRASS, "PLAY AGAIN", AGAIN, size=14.5)
button_picture("tornavel_round_next.png", 196, 58, GRASS, "NEXT EVENT", PLAY, size=14)


def entry_fee(x, y):
    """The tournament's price, as a tag 72 x 22 about (x, y)."""
    return [rect(x - 33, y - 9, 67, 18, NAVY, 9, stroke=WHITE, width=1.2), coin(x - 25, y, 10),
            heading("2000", x + 8, y, 9.5, shadow=0)]


# The clear rim makes it easier to hit.
CLOSE = [circle(18, 18, 13, dark(TRACK, 0.5), stroke=NAVY, width=2),
         circle(18, 17, 11.2, linear(light(TRACK, 0.3), TRACK)), emblem(CROSS, 18, 17.2, 6.2)]

picture("tornavel_startgold.png", 72, 30, entry_fee(36, 19))
picture("tornavel_gameover_restart.png", 196, 58, button(0, 0, 196, 58, ORANGE), heading("PLAY", 62, 17, 13),
        heading("AGAIN", 62, 35, 13), entry_fee(146, 26))
picture("main_exit.png", 36, 36, CLOSE)
picture("cancel_down.png", 36, 36, circle(18, 18, 16, WHITE), CLOSE)
