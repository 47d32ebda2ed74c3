"""The ruby, gold and heart shops."""

from hub.frames import PANEL_H, PANEL_W, hub_panel
from kit.emblems import CART, GIFT, TILES, emblem
from kit.lettering import heading, text_width
from kit.palette import BLUE, GRASS, NAVY, ORANGE, RUBY, SKY, VIOLET, WHITE, dark, light
from kit.recipes import picture
from kit.shapes import GOLD_LETTERS, coin, heart, rays, ruby, sparkle, star
from kit.svg import at, clip, linear, radial, rect

W, H = 112, 66
STRIP_TOP, STRIP_MIDDLE = 38, 50.5

# Where each piece of a heap lies, and its radius, from the smallest pack to the largest.
HEAPS = (
    ((0, 0, 12),),
    ((-6, -2, 10), (5, 2, 11)),
    ((0, -5, 9.5), (-8, 4, 9.5), (8, 4, 9.5)),
    ((-6, -6, 8), (6, -6, 8), (-12, 5, 8), (12, 5, 8), (0, 5, 9)),
    ((0, -9, 7.5), (-7, -2, 7.5), (7, -2, 7.5), (-14, 7, 7), (14, 7, 7), (-5, 7, 7.5), (5, 7, 7.5)),
)


def heap(piece, pack):
    return [[piece(*place) for place in HEAPS[pack]], pack > 1 and sparkle(-15, -8, 4),
            pack > 2 and sparkle(16, -10, 3)]


def offer(name, colour, art, lines, strip="", strip_colour=GRASS):
    """A card that shows what is gained, over a strip for what it costs."""
    inside = rect(2, 2, W - 4, H - 4, WHITE, 9)
    words = ([heading(lines[0], 79, 20, 15, GOLD_LETTERS, fit=54)] if len(lines) == 1 else
             [heading(line, 78, 13 + row * 14, 9, fit=54) for row, line in enumerate(lines)])
    picture(name, W, H, rect(0, 0, W, H, NAVY, 11),
            clip(inside, rect(0, 0, W, STRIP_TOP, radial(light(colour, 0.6), colour, centre=(0.25, 0.5), radius=0.8)),
                 rays(27, 21, 100, WHITE, 12, opacity=0.16), rect(0, STRIP_TOP, W, H, dark(strip_colour, 0.5)),
                 rect(0, STRIP_TOP, W, 23, linear(strip_colour, dark(strip_colour, 0.18))),
                 rect(0, STRIP_TOP - 0.5, W, 1.5, NAVY)),
            at(27, 20, art), words, strip)


def cost(piece, amount):
    left = (W - 20 - text_width(f"{amount:,}", 11)) / 2
    return [piece(left + 7.5, STRIP_MIDDLE, 7.5),
            heading(f"{amount:,}", left + 20, STRIP_MIDDLE - 0.5, 11, align="left")]


def action(words):
    return heading(words, W / 2, STRIP_MIDDLE - 0.5, 9.5, fit=W - 16)


for pack, rubies in enumerate((10, 25, 40, 90, 200)):
    # The game writes the store's price on the strip, in plain white.
    offer(f"shop_ruby{pack + 1}.png", light(VIOLET, 0.15), heap(ruby, pack), [str(rubies)],
          emblem(CART, 16, STRIP_MIDDLE - 0.5, 7), dark(GRASS, 0.2))
    offer(f"shop_gold{pack + 1}.png", SKY, heap(coin, pack), [f"{rubies * 1000:,}"], cost(ruby, rubies))

for pack, (hearts, gold) in enumerate(((1, 1000), (3, 2000), (7, 4000), (20, 10000), (50, 20000))):
    offer(f"shop_heart{pack + 1}.png", light(RUBY, 0.5), heap(heart, pack), [f"+{hearts}"], cost(coin, gold))

offer("shop_gold6.png", VIOLET, emblem(TILES, 0, 0, 13, rotate=-8), ["FREE", "GOLD"], action("MORE GAMES"), BLUE)
offer("shop_heart6.png", ORANGE, [heart(0, 0, 16), heading("24h", 0, -1.5, 7.5)], ["FREE PLAY", "FOR A DAY"],
      cost(coin, 10000))
offer("option_giftcode.png", SKY, emblem(GIFT, 0, 0.5, 13.5), ["GIFT", "CODE"], action("REDEEM"), BLUE)
offer("option_ilikeit.png", ORANGE, [star(-12, 4, 8), star(12, 4, 8), star(0, -1, 13)], ["I LIKE", "IT!"],
      action("RATE US"), BLUE)

for name, title, colour, sign in (("gold", "GOLD SHOP", ORANGE, coin), ("ruby", "RUBY SHOP", VIOLET, ruby),
                                  ("heart", "HEART SHOP", light(RUBY, 0.2), heart)):
    picture(f"shop_{name}back.png", PANEL_W, PANEL_H, hub_panel(title, colour, sign))
