"""The friends' ranking and the request box."""

from hub.frames import PANEL_H, PANEL_W, button_picture, field, hub_panel, signed, signed_button, up
from hub.people import Look, portrait
from kit.emblems import BACK, ENVELOPE, PEOPLE, TICK, emblem
from kit.lettering import heading, paragraph
from kit.palette import (BLUE, DEEP, GRASS, NAVY, ORANGE, RUBY, SAND, SILVER, SKY, SLATE, SUN, TEAL, TRACK, WHITE, dark,
                         light)
from kit.recipes import picture
from kit.shapes import MEDAL_COLOURS, button, heart, medal
from kit.svg import at, circle, linear, path, rect

# The list is 245 wide but stands right of the panel's middle, so its rows are drawn narrower to look centred.
ROW_W = 233
LIST = [rect(2.5, up(248), PANEL_W - 5, 195, SAND), rect(2.5, up(53), PANEL_W - 5, 1.5, dark(SAND, 0.2))]

picture("main_facebook_back.png", PANEL_W, PANEL_H, hub_panel("FRIENDS", TEAL, signed(PEOPLE), header=40, room=125),
        LIST,
        field(180, 256, up(263), 16, dark(DEEP, 0.5)), heading("WEEK ENDS IN", 218, 10.5, 5.5, shadow=0, tracking=0.08))
picture("main_postbox_back.png", PANEL_W, PANEL_H, hub_panel("INBOX", TEAL, signed(ENVELOPE), header=40), LIST)


def row(name, tone):
    picture(name, 245, 35, rect(0, 0.5, ROW_W, 34, dark(tone, 0.18), 7),
            rect(0, 0.5, ROW_W, 32.5, linear(tone, light(tone, 0.6), end=(1, 0)), 7))


row("facebook_list1.png", WHITE)
row("facebook_list2.png", light(GRASS, 0.5))
row("facebook_list3.png", WHITE)
for place, rank in (("gold", 1), ("silver", 2), ("bronze", 3)):
    row(f"facebook_{place}back.png", light(MEDAL_COLOURS[rank], 0.4))
    picture(f"main_facebook_{place}.png", 26, 32, medal(13, 19.5, 10.5, rank))

picture("facebook_imageblank.png", 33, 33, rect(0, 0, 33, 33, light(SKY, 0.5)), circle(16.5, 13, 6.5, WHITE),
        path("M4 33Q4 21.5 16.5 21.5T29 33Z", WHITE))

# A live button lies on top of the waiting sign and hides it.
picture("facebook_heartsendwait.png", 52, 28, rect(1, 1, 50, 26, dark(SILVER, 0.15), 8),
        heart(16, 14, 7, light(SLATE, 0.4), opacity=0.5),
        at(35, 14, TICK, scale=0.7))
picture("facebook_heartsend.png", 52, 28, button(0, 0, 52, 28, ORANGE), heart(12, 12.5, 6),
        heading("SEND", 33.5, 12, 6.5, fit=26))
picture("facebook_heartplus.png", 52, 28, button(0, 0, 52, 28, GRASS), heart(16, 12.5, 7.5), heading("+1", 35, 12, 10))


def invitation():
    friends = ((52, 36, 1.35, Look(TEAL, hair="#C8552B", style="tail")),
               (148, 36, 1.35, Look(SUN, "#B97A50", "#2E2A3A", "curls")),
               (100, 28, 1.7, Look(TRACK, band=WHITE)))
    return [[at(x, y, portrait(look), scale=size) for x, y, size, look in friends], heart(22, 18, 7, rotate=-15),
            heart(180, 14, 8, rotate=15), at(0, 60, signed_button(200, 48, BLUE, "CONNECT", PEOPLE)),
            paragraph(["Race your friends every week", "and send each other hearts!"], 100, 121, 8)]


picture("facebook_login.png", 200, 144, invitation())
picture("main_postbox.png", 50, 34, button(0, 0, 50, 34, ORANGE), emblem(ENVELOPE, 24, 15.5, 11))
picture("facebook_new.png", 22, 26, circle(11, 11, 9, RUBY, stroke=NAVY, width=1.5))
button_picture("main_font_back.png", 120, 34, BLUE, "BACK", BACK)
button_picture("main_font_back_down.png", 120, 34, dark(BLUE, 0.3), "BACK", BACK)
