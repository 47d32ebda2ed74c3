"""The atlas of country flags: Debian's iso-flags-svg, and the few that it lacks."""

import functools
from pathlib import Path

from PIL import Image, ImageChops

from kit.lettering import text
from kit.palette import NAVY, SILVER, WHITE
from kit.recipes import image_atlas, picture, rasterise, to_image
from kit.shapes import star_points
from kit.svg import PIXELS_PER_POINT, at, box, document, flatten, linear, path, polar, polygon, rect

PACKAGE = Path("/usr/share/iso-flags-svg/country-4x3")
W, H = 24, 16
PIXELS = (W * PIXELS_PER_POINT, H * PIXELS_PER_POINT)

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

CLOTH = rect(0.5, 0.5, W - 1, H - 1, WHITE, 2)
FINISH = rect(0.5, 0.5, W - 1, H - 1, linear((0, WHITE, 0.2), (0.5, WHITE, 0), (1, NAVY, 0.1)), 2, stroke=NAVY, width=1)


@functools.cache
def render(drawing):
    return to_image(rasterise(document(W, H, drawing)))


def paint(frame):
    code = frame.removesuffix(".png")
    if code in DRAWN:
        flag = render(flatten(DRAWN[code]))
    else:
        source = PACKAGE / f"{PACKAGE_NAMES.get(code, code)}.svg"
        large = rasterise(source.read_text(), "--width=192", "--height=128", "--background-color=white")
        flag = to_image(large).resize(PIXELS, Image.LANCZOS)
    flag = ImageChops.multiply(flag, render(CLOTH))
    flag.alpha_composite(render(FINISH))
    return flag


image_atlas("flags.plist", {f"{code}.png": PIXELS for code in CODES}, paint, [__file__], key=CLOTH + FINISH)
picture("unknown_flag.png", W, H, rect(0.5, 0.5, W - 1, H - 1, SILVER, 2), text("?", W / 2, H / 2, 9, NAVY), FINISH)
