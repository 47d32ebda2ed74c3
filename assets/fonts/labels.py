"""The bitmap fonts. Each is sized so that its longest text fits the well it is drawn in."""

from kit.palette import BLUE, GRASS, NAVY, SLATE, WHITE, dark, light
from kit.recipes import bitmap_font
from kit.shapes import GOLD_LETTERS, LIME_LETTERS
from kit.svg import clip, linear, rect

FIGURES = "0123456789+-%:., "
AMBER = "#C2620A"
ICE_LETTERS = linear((0.45, WHITE), (1, "#CDEBFF"))


def outlined_font(name, size, fill=WHITE, **style):
    """Spaced so that a figure's outline does not bite into its neighbour."""
    bitmap_font(name, FIGURES, size, fill, outline=NAVY, shadow=size * 0.08, spacing=0.3 + size * 0.05, **style)


def chip(character, advance):
    """Gains come faster than they fade, so each lies on a chip that hides the one before.

    Every character brings the chip's right end, and the next paints over it. A gain starts with its plus sign.
    """
    def piece(left, right):
        return rect(left, -10.5, right - left, 21, NAVY, 4.5, stroke=light(GRASS, 0.3), width=1.2)

    left, right = -advance / 2, advance / 2 + 5
    if character == "+":
        return piece(left - 5, right)
    return clip(rect(left, -12, advance + 6, 24, WHITE), piece(left - 10, right))


# Hub
outlined_font("main1.fnt", 8.5)
outlined_font("main2.fnt", 8)
outlined_font("medal.fnt", 9.5)
outlined_font("totalscore.fnt", 16, GOLD_LETTERS)
bitmap_font("countryrank.fnt", FIGURES, 7.5, NAVY)
bitmap_font("moreapps.fnt", FIGURES, 8.5, AMBER)

# Results. Amber reads on the ranking's light rows, and has enough red in it to be tinted red on the player's own.
outlined_font("gameover_score1.fnt", 11)
outlined_font("gameover_score2.fnt", 20, GOLD_LETTERS)
bitmap_font("rankscore.fnt", FIGURES, 8.5, AMBER, shift=-2.5)

# Friends
bitmap_font("facebook_count.fnt", FIGURES, 12, NAVY)
for place, tone in {"gold": AMBER, "silver": dark(SLATE, 0.5), "bronze": "#8A4318", "normal": dark(BLUE)}.items():
    bitmap_font(f"facebook_{place}.fnt", FIGURES, 10, tone)

# The game tints these.
bitmap_font("reachvalue.fnt", FIGURES, 7.5, spacing=-0.2)
bitmap_font("total_gold.fnt", FIGURES, 13)
bitmap_font("total_salegold.fnt", FIGURES, 11)

# Rounds
outlined_font("uiscore.fnt", 22, ICE_LETTERS, line_height=30)
bitmap_font("bonusscore.fnt", FIGURES, 14, LIME_LETTERS, spacing=1.5, line_height=22, plate=chip)
outlined_font("time1.fnt", 17)
outlined_font("windcount.fnt", 10)
outlined_font("gamecombo.fnt", 24, GOLD_LETTERS, slant=8)
outlined_font("hw_combo.fnt", 20, GOLD_LETTERS, slant=8)
outlined_font("hw_bonusfont.fnt", 15, LIME_LETTERS)
