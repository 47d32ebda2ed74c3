"""Five shooting grounds. The middle, where the sights move, is left to open sky and pale, far things."""

from kit.palette import BLUE, CREAM, GRASS, LAMPLIGHT, RUBY, SKY, SUN, TEAL, TRACK, WHITE, WOOD, dark, light
from kit.recipes import picture
from kit.shapes import cloud
from kit.svg import circle, clip, ellipse, line, linear, path, polygon, rect
from scenery.landmarks import (balloon, barn, cabin, fence, giraffe, hay_bale, lantern, lighthouse, sailboat, tent,
                               windmill)
from scenery.landscape import (H, W, acacia, band, broadleaf, bush, flower, glow, glowing, hills, peak, pine, reeds,
                               ripples, rock, stand, stars, strewn, tuft, wisp, woods)


def alpine_meadow():
    fir = "#2F9468"
    return [band(0, 230, "#3FA9EE", light(SKY, 0.35), light(SKY, 0.8)), cloud(112, 80, 90, opacity=0.8),
            cloud(384, 112, 76, opacity=0.8), cloud(312, 58, 46, opacity=0.45),
            stand(balloon(light(TRACK), CREAM), 84, 134, 26),
            peak(236, 226, 190, 62, "#B2D2F2"), peak(150, 226, 170, 78, "#A2C6EE"), peak(334, 226, 180, 84, "#A2C6EE"),
            peak(52, 226, 210, 104, "#8DB6E8"), peak(440, 226, 200, 112, "#8DB6E8"),
            hills(218, 6, "#9CD6A0", 1), woods(pine("#6DBB94"), 226, 22, ((-5, 170), (320, 490)), 1, 0.35),
            hills(231, 5, linear("#A9DF78", GRASS), 4),
            stand(cabin(WOOD, TRACK, light(SKY, 0.5)), 366, 240, 32, shadow=76),
            stand(tent(BLUE), 118, 242, 30, shadow=62),
            hills(262, 6, linear(light(GRASS, 0.12), dark(GRASS, 0.12)), 2.4),
            fence(-4, 490, 272, 17, CREAM), stand(pine(fir), 40, 262, 74), stand(pine(fir), 8, 274, 112),
            stand(pine(fir), 470, 272, 104),
            strewn([tuft(dark(GRASS, 0.2)), tuft(light(GRASS, 0.25)), flower(WHITE), flower(light(RUBY, 0.5))], 274,
                   H + 4, 110, 14)]


def autumn_farm():
    field = hills(244, 5, linear("#F5CC62", "#DE9E3A"), 2)
    furrows = [polygon([(240 + x * 0.35, 236), (247 + x * 0.35, 236), (268 + x * 1.4, H), (240 + x * 1.4, H)],
                       "#B8742A",
                       opacity=0.2) for x in range(-720, 720, 44)]
    return [band(0, 230, "#58B4E4", "#C4E8EA", "#FFEFC0"), glowing(372, 150, 17, "#FFFBE0"),
            cloud(112, 84, 90, shade="#FBEBD4", opacity=0.8), cloud(356, 92, 58, shade="#FBEBD4", opacity=0.7),
            wisp(220, 168, 110, WHITE, 0.45), hills(204, 10, "#C2D0B4", 3), hills(218, 7, "#C5C878", 0.5, 56),
            woods(broadleaf("#EDB070", "#B8946A"), 230, 20, ((130, 215), (275, 380)), 5),
            hills(230, 3, "#A9BC58", 5), stand(windmill(), 96, 240, 92), stand(barn(), 384, 244, 44), field,
            clip(field, furrows),
            stand(broadleaf("#F0A030"), 428, 250, 56, shadow=30), stand(broadleaf("#E2622E"), 476, 268, 118, True, 30),
            stand(broadleaf("#EE8630"), 8, 266, 108, shadow=30),
            [stand(hay_bale(), x, y, h, shadow=80)
             for x, y, h in ((160, 254, 10), (318, 256, 11), (112, 276, 19), (360, 284, 22))],
            strewn([tuft("#C4842E"), tuft("#FBDD84"), ellipse(0, -10, 30, 14, TRACK)], 272, H + 4, 80, 15)]


def savanna():
    dusk, bark = "#7E3A5C", "#5A2848"
    return [band(0, 236, "#5C56B8", "#C47AB4", "#FFB48A", "#FFE29A"), stars(60, 30), glowing(348, 204, 30, "#FFF4C4"),
            wisp(96, 104, 130, "#FFC9C0", 0.4), wisp(390, 128, 110, "#FFDDB8", 0.5),
            wisp(230, 176, 90, "#FFF0C8", 0.45),
            path("M10 232Q80 208 118 176H152Q190 210 270 232Z", "#D58C9E"),
            path("M118 176H152L168 189L152 186L144 193L134 185L122 192L116 186L103 188Z", "#FFE6DC"),
            hills(228, 3, "#CC7A7C", 2), woods(acacia("#B0607A", "#B0607A"), 231, 13, ((170, 300), (400, 480)), 3, 2.6),
            band(232, H, "#F0A458", "#B85A44"), ellipse(140, 250, 62, 6, "#FFD9A0"),
            ripples(247, 253, WHITE, 6, 104, 176),
            stand(giraffe(dusk), 334, 244, 50), stand(giraffe(dusk), 368, 245, 31, True),
            hills(274, 5, linear("#C8683F", "#8E4048"), 1), stand(acacia("#5E4A58", bark), 44, 262, 104),
            stand(acacia("#6E4E60", bark), 456, 254, 76, True), stand(rock("#94506A"), 110, 290, 15),
            strewn([tuft("#8E4048"), tuft("#F0A858"), tuft("#A8503F")], 246, H + 6, 130, 20)]


def coast():
    cliff = path("M352 250L366 214L380 200H480V262Z", "#C9A98C")
    return [band(0, 216, "#4E9CF0", "#A8DCFA", "#EAF9FF"), glowing(96, 100, 14, "#FFFDE8"),
            cloud(60, 196, 130, opacity=0.9),
            cloud(176, 204, 80, opacity=0.8), cloud(330, 200, 100, opacity=0.8), cloud(350, 84, 70, opacity=0.6),
            path("M96 216Q120 200 138 206Q154 198 184 216Z", "#8CC2CC"),
            band(214, 300, "#2492DC", "#3CC6DC", "#9CEBE0"),
            ripples(218, 274, WHITE, 54), stand(sailboat(RUBY), 122, 240, 36), stand(sailboat(SUN), 318, 226, 19),
            ellipse(420, 256, 84, 8, WHITE, opacity=0.7), cliff,
            clip(cliff, path("M392 200L384 262H404L410 200ZM440 200L446 262H480V200Z", "#8C6E6A", opacity=0.35)),
            path("M372 206Q378 194 400 193L480 186V208Q460 214 446 207Q424 214 408 207Q388 213 372 206Z", "#7CCB62"),
            stand(lighthouse(), 412, 198, 82), stand(cabin(CREAM, TRACK, SKY), 452, 196, 24),
            stand(rock("#A89088"), 346, 256, 11),
            hills(274, 4, WHITE, 1, 30), hills(279, 4, linear("#F0D9A4", "#FBE5B2"), 1.2, 30),
            hills(300, 9, linear(light(GRASS, 0.2), GRASS), 4.7, 52), stand(bush(dark(TEAL, 0.05), WHITE), 6, 300, 34),
            strewn([tuft(dark(GRASS, 0.15)), flower(light(RUBY, 0.55))], 308, H + 4, 50, 15)]


def moonlit_lake():
    fir = "#173C5C"
    fireflies = [[glow(x, y, 5), circle(x, y, 1, "#FFF6C0")]
                 for x, y in ((92, 268), (118, 286), (140, 262), (338, 280), (372, 262), (390, 292), (20, 216),
                              (462, 214))]
    craters = [circle(x, y, r, "#EBE2C0") for x, y, r in ((350, 104, 4), (364, 114, 5), (361, 99, 2.4), (349, 117, 2))]
    return [band(0, 230, "#1A2660", "#34549E", "#7C9CD4"), stars(180, 130), glowing(356, 108, 20, "#FFF9DE"), craters,
            wisp(384, 128, 100, "#9FB4E6", 0.5), wisp(110, 120, 120, "#7C94D4", 0.4),
            line("M110 62L150 44", linear((0, WHITE), (1, WHITE, 0), end=(1, 0)), 1.2),
            peak(200, 228, 200, 52, "#5874B8", "#B4C8F0"), peak(80, 228, 220, 84, "#4A64A8", "#B4C8F0"),
            peak(410, 228, 240, 66, "#4A64A8", "#B4C8F0"),
            woods(pine("#2C4C84"), 229, 22, ((-5, 200), (290, 490)), 7, 0.3),
            band(228, H, "#5E84C8", "#22407E"), rect(0, 228, W, 12, linear((0, "#2C4C84", 0.9), (1, "#2C4C84", 0))),
            ripples(234, 292, "#9FC0F0", 40, opacity=0.4), ripples(232, 284, "#FFF6D0", 22, 342, 370, 0.8),
            path("M0 232Q90 226 160 246Q80 254 0 252Z", "#204A6C"), stand(cabin("#7A5448", "#2A3A66"), 108, 243, 32),
            ripples(252, 268, LAMPLIGHT, 7, 104, 120), hills(298, 8, linear("#245A66", "#173C54"), 4.7, 52),
            stand(pine(fir), 46, 250, 70), stand(pine(fir), 10, 292, 146), stand(pine(fir), 474, 296, 136),
            [stand(reeds("#2F7470"), x, y, h) for x, y, h in ((100, 308, 34), (124, 312, 24), (352, 306, 28))],
            stand(lantern("#14264A"), 380, 308, 52), fireflies]


GROUNDS = (alpine_meadow, autumn_farm, savanna, coast, moonlit_lake)

for number, place in enumerate(GROUNDS, 1):
    picture(f"ak_back{number}.png", W, H, place())
