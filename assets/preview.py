#!/usr/bin/python3
"""Lays built pictures side by side, to judge them together.

usage: preview.py ASSET_DIR OUT.png PATTERN...
       preview.py ASSET_DIR OUT.png NAME@X,Y...     composes a screen, each picture centred on the game's point
"""

import sys
from pathlib import Path

from PIL import Image, ImageDraw

WIDTH = 1900
GAP = 16
BACKGROUND = "#7C93A8"
SCREEN = (960, 640)


def contact_sheet(files):
    placed, x, y, bottom = [], GAP, GAP, 0
    for file in files:
        image = Image.open(file).convert("RGBA")
        if x > GAP and x + image.width > WIDTH:
            x, y = GAP, bottom + GAP
        placed.append((file.stem, image, x, y))
        x += max(image.width, 6 * len(file.stem)) + GAP
        bottom = max(bottom, y + image.height + GAP)
    page = Image.new("RGBA", (WIDTH, bottom), BACKGROUND)
    for name, image, x, y in placed:
        page.alpha_composite(image, (x, y))
        ImageDraw.Draw(page).text((x, y - 12), name, "black")
    return page


def screen(folder, placements):
    page = Image.new("RGBA", SCREEN, BACKGROUND)
    for placement in placements:
        name, point = placement.split("@")
        x, y = (2 * float(value) for value in point.split(","))
        image = Image.open(folder / name).convert("RGBA")
        page.alpha_composite(image, (round(x - image.width / 2), round(page.height - y - image.height / 2)))
    return page


def main(arguments):
    if len(arguments) < 3:
        sys.exit(__doc__)
    folder, out, *patterns = arguments
    if "@" in patterns[0]:
        screen(Path(folder), patterns).save(out)
        return
    files = [file for pattern in patterns for file in sorted(Path(folder).glob(pattern)) if file.suffix == ".png"]
    contact_sheet(files).save(out)


if __name__ == "__main__":
    main(sys.argv[1:])
