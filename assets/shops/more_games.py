"""The list of promoted apps."""

from hub.frames import PANEL_H, PANEL_W, hub_panel, signed
from kit.emblems import TILES
from kit.lettering import heading
from kit.palette import NAVY, SAND, SUN, VIOLET, WHITE, dark, light
from kit.recipes import picture
from kit.shapes import button, coin
from kit.svg import box, mask, rect

picture("moreapps_back.png", PANEL_W, PANEL_H, hub_panel("MORE GAMES", VIOLET, signed(TILES)))

# An app's icon lies under its row, and shows through this window.
ICON_WINDOW = (21, 24, 34, 34)
picture("moreapps_list.png", 240, 52,
        mask([rect(0, 0, 240, 52, WHITE), box(*ICON_WINDOW, "#000000", 7)],
             rect(0.8, 0.8, 238.4, 50.4, dark(SAND, 0.05), 9, stroke=NAVY, width=1.6),
             rect(1.6, 1.6, 236.8, 46, WHITE, 8)),
        box(*ICON_WINDOW, None, 7, stroke=NAVY, width=1.4), coin(213, 16, 8.5))

# The game writes a black note across the lower half.
picture("moreapps_rewards.png", 214, 50, button(0, 0, 214, 50, light(SUN, 0.2)), coin(38, 15, 8), coin(176, 15, 8),
        heading("GET REWARDS", 107, 14.5, 11))
