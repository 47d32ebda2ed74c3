"""The alert, the pause panel, the options, the first-run form and the gift-code dialog."""

from hub.frames import CAPTION, PANEL_H, PANEL_W, button_picture, caption, field, from_bottom, hub_panel, signed, up
from kit.emblems import AGAIN, GEAR, GIFT, HOUSE, PENCIL, PLAY, TICK, emblem
from kit.lettering import BOLD, heading, text
from kit.palette import BLUE, DEEP, GRASS, NAVY, ORANGE, RUBY, SAND, SKY, SLATE, SUN, WHITE, dark, light
from kit.recipes import picture
from kit.shapes import button, coin, panel, sparkle, star, well
from kit.svg import circle, line, linear, rect


def alert():
    return [rect(0, 16, 340, 194, NAVY, 18), rect(2.5, 18.5, 335, 189, SKY, 15.5),
            rect(5, 21, 330, 184, linear(light(DEEP, 0.06), dark(DEEP, 0.5)), 13),
            [star(170 + side * reach, 20, size) for side in (-1, 1) for reach, size in ((34, 9), (54, 6.5))],
            circle(170, 21, 19, linear(light(SUN, 0.4), "#FFA826"), stroke=NAVY, width=2.5),
            text("!", 170, 21, 20, NAVY)]


picture("alert.png", 340, 210, alert())
picture("dialogbutton.png", 160, 40, button(0, 1, 160, 39, dark(BLUE, 0.05)))

picture("stop_back.png", 230, 210, panel(0, 0, 230, 192, "PAUSED", header=36))
button_picture("stop_continue.png", 170, 40, GRASS, "CONTINUE", PLAY)
button_picture("stop_restart.png", 170, 40, ORANGE, "RESTART", AGAIN)
button_picture("stop_restart_disable.png", 170, 40, light(SLATE, 0.3), "NO HEARTS")
button_picture("stop_home.png", 170, 40, BLUE, "HOME", HOUSE)
button_picture("stop_continue1.png", 170, 52, GRASS, "CONTINUE", PLAY, size=13)
button_picture("stop_home1.png", 170, 52, BLUE, "HOME", HOUSE, size=13)


def name_row(label_x, left, right, y):
    return [caption("NAME", label_x, y, 9, NAVY, align="left"), field(left, right, y, 30, dark(DEEP, 0.6)),
            emblem(PENCIL, left - 13, y, 7)]


def country_row(label_x, left, right, y):
    return [caption("COUNTRY", label_x, y, 9, NAVY, align="left"), field(left, right, y, 28, SAND),
            text("Tap the flag to change", left + 49, y + 0.5, 6.5, CAPTION, align="left", face=BOLD,
                 fit=right - left - 55)]


def switch(on):
    knob = 33 if on else 13
    return [rect(2, 3, 42, 22, GRASS if on else SLATE, 11, stroke=NAVY, width=1.8),
            heading("ON" if on else "OFF", 13.5 if on else 33, 14, 6.5, shadow=0, fit=16),
            circle(knob, 14, 9.8, linear(WHITE, "#D5E2F0"), stroke=NAVY, width=1.8)]


picture("option_back.png", PANEL_W, PANEL_H, hub_panel("OPTIONS", BLUE, signed(GEAR)),
        name_row(17, 105, 257, up(209)), country_row(17, 105, 257, up(175)),
        caption("SOUND", 17, up(132), 9, NAVY, align="left"), caption("MUSIC", 187, up(132), 9, NAVY, align="right"),
        line([(17, up(108)), (249, up(108))], SAND, 2, stroke_dasharray="1 5"),
        text("1 to 8 letters", 252, up(231), 6.5, CAPTION, face=BOLD, align="right"))
picture("sound_on.png", 46, 28, switch(True))
picture("sound_off.png", 46, 28, switch(False))

form_up = from_bottom(96)
picture("miniconfig_back.png", 400, 96, panel(0, 0, 400, 96, header=0),
        name_row(24, 121, 305, form_up(63)), country_row(24, 121, 305, form_up(30)))
picture("miniconfig_ok.png", 64, 64, button(0, 0, 64, 64, GRASS), emblem(TICK, 32, 20, 11), heading("OK", 32, 42, 13))

picture("giftcode_back.png", PANEL_W, PANEL_H, hub_panel("GIFT CODE", RUBY, signed(GIFT), header=38),
        field(25, 241, up(230), 28, dark(DEEP, 0.6)), well(22, up(146), 222, 106),
        [coin(133 + side * reach, y, size) for side in (-1, 1) for reach, y, size in ((47, 266, 8), (31, 262, 11))],
        emblem(GIFT, 133, 256, 20), sparkle(70, 262, 5, SUN), sparkle(198, 260, 6, SUN))
button_picture("giftcode_cancel.png", 104, 40, SLATE, "CANCEL", size=11.5)
button_picture("giftcode_ok.png", 104, 40, GRASS, "OK", TICK, size=11.5)
