"""The atlas of country flags: Debian's iso-flags-svg, and the few that it lacks."""

import functools
from pathlib import Path

from PIL import Image, ImageChops

from kit.lettering import text
from kit.palette import NAVY, SILVER, WHITE, light
from kit.recipes import image_atlas, picture, rasterise, to_image
from kit.shapes import star_points
from kit.svg import PIXELS_PER_POINT, at, box, document, linear, path, polar, polygon, rect

PACKAGE = Path("/usr/share/iso-flags-svg/country-4x3")
# The size that the flags below are drawn at.
W, H = 24, 16
# A flag lies in the middle of a clear frame. The picker centres a caption on the frame's lower edge, and the rankings
# start a name at its right edge.
FRAME_W, FRAME_H = 24, 28
CLOTH_W, CLOTH_H = 21, 14

CODES = """
    ad ae af ag ai al am an ao aq ar as at au aw ax az ba bb bd be bf bg bh bi bj bl bm bn bo br bs bt bw by bz ca cd cf
    cg ch ci cl cm cn co cr cu cv cy cz de dj dk dm do dz ec ee eg eh eng er es et fi fj fk fm fo fr ga gb gd ge gg gh
    gl gm gn gq gr gs gt gu gw gy hk hn hr ht hu id ie il im in iq ir is it je jm jo jp ke kg kh ki km kn kp kr kv kw ky
    kz la lb lc li lk lr ls lt lu lv ly ma mc md me mg mh mk ml mm mn mo mp mr ms mt mu mv mw mx my mz na ne nf ng ni nl
    no np nr nz om pa pe pg ph pk pl pn pr ps pt pw py qa ro rs ru rw sa sb sc sco sd se sg sh si sk sl sm sn so sr st
    sv sy sz tc td tg th tj tl tm tn to tr tt tv tw tz ua ug us uy uz vc ve vg vi vn vt vu wal ws ye za zm zw
""".split()

PACKAGE_NAMES = {"sco": "_scotland", "wal": "_wales", "vt": "va"}

DRAWN = {
    "an": [rect(0, 0, W, H, WHITE), box(12, 8, 5.3, H, "#DC171D"), box(12, 8, W, 5.3, "#012A87"),
           [polygon(star_points(x, y, 0.9, 0.4), WHITE)
            for x, y in ((12, 6.5), (7, 7.6), (17, 7.6), (10, 9.4), (14, 9.4))]],
    "eng": [rect(0, 0, W, H, WHITE), box(12, 8, 3.2, H, "#CE1124"), box(12, 8, W, 3.2, "#CE1124")],
    "kv": [rect(0, 0, W, H, "#244AA5"),
           [polygon(star_points(*polar(14, -90 + 9 * (step - 2.5), 12, 17), 0.9, 0.4), WHITE) for step in range(6)],
           path("M11.5 5.2L13 6.2 14.3 7.6 16.2 8.4 15.3 10.4 13.8 11.7 12.2 12.2 11.5 13.8 10.8 11.8"
                " 9 10.6 8 8.4 10.2 7.4Z", "#D0A650")],
    # The package has the British Virgin Islands' flag under this code.
    "vi": [rect(0, 0, W, H, WHITE), text("V", 3.4, 9, 3.6, "#0081C6"), text("I", 20.6, 9, 3.6, "#0081C6"),
           [at(12, 0, path("M0 3L1 3.5V6L7 2 5.5 7 2 9 4 11.5 1.5 11 2 13.5H0Z", "#F4C63D"), scale=(side, 1))
            for side in (-1, 1)],
           path("M10.4 7H13.6V9.5L12 11.2 10.4 9.5Z", "#C8102E"), rect(10.4, 6.6, 3.2, 1.3, "#162667")],
}


def in_pixels(*lengths):
    return tuple(round(length * PIXELS_PER_POINT) for length in lengths)


def cloth(fill, **style):
    return box(FRAME_W / 2, FRAME_H / 2, CLOTH_W - 0.5, CLOTH_H - 0.5, fill, 1.8, **style)


FINISH = cloth(linear((0, WHITE, 0.2), (0.5, WHITE, 0), (1, NAVY, 0.1)), stroke=light(NAVY, 0.25), width=0.8)


@functools.cache
def render(drawing):
    return to_image(rasterise(document(FRAME_W, FRAME_H, drawing)))


def design(code):
    if code in DRAWN:
        return document(W, H, DRAWN[code])
    return (PACKAGE / f"{PACKAGE_NAMES.get(code, code)}.svg").read_text()


def paint(frame):
    large = rasterise(design(frame.removesuffix(".png")), "--width=192", "--height=128", "--background-color=white")
    flag = Image.new("RGBA", in_pixels(FRAME_W, FRAME_H))
    flag.paste(to_image(large).resize(in_pixels(CLOTH_W, CLOTH_H), Image.LANCZOS),
               in_pixels((FRAME_W - CLOTH_W) / 2, (FRAME_H - CLOTH_H) / 2))
    flag = ImageChops.multiply(flag, render(cloth(WHITE)))
    flag.alpha_composite(render(FINISH))
    return flag


image_atlas("flags.plist", {f"{code}.png": in_pixels(FRAME_W, FRAME_H) for code in CODES}, paint, [__file__],
            key=FINISH)
picture("unknown_flag.png", FRAME_W, FRAME_H, cloth(SILVER), text("?", FRAME_W / 2, FRAME_H / 2, 8, NAVY), FINISH)
