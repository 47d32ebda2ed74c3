"""The athletes of the posters, and the faces they share with the friends screens."""

from typing import NamedTuple

from kit.palette import NAVY, SKIN, TRACK, WHITE, dark, light
from kit.svg import at, circle, ellipse, line, outlined, path

HAIR_STYLES = {
    "short": ("", "M-10.5 0Q-13-12-2-12.5L1-14.5 2-12.3Q12.5-12 10.5-1Q8-3.5 7-6.5Q0-3-7-6Q-8-2-10.5 0Z"),
    "tail": ("M-7-9Q-17-15-20-4Q-21 2-24 4Q-13 6-11-3Z",
             "M-10.5 2Q-12.5-12.5 0-12.5T10.5 0Q6-2 3-7Q-2-2-8-3Z"),
    "bob": ("M-12 8Q-15-13 0-13T12 8Q0 11-12 8Z", "M-10.5-2Q-10-12 0-12T10.5-2Q0-5-10.5-2Z"),
    "curls": ("M-10 3A5 5 0 0 1-12-6A5.5 5.5 0 0 1-5-12.5A6 6 0 0 1 5-12.5A5.5 5.5 0 0 1 12-6A5 5 0 0 1 10 3Z",
              "M-10-3Q-9-11.5 0-11.5T10-3Q7-7 0-6.5T-10-3Z"),
}


class Look(NamedTuple):
    shirt: str = TRACK
    skin: str = SKIN
    hair: str = "#6B3E26"
    style: str = "short"
    band: str = None


def head(look, turn=0):
    """A smiling head of radius 10 about the origin; `turn` moves the features to the right."""
    behind, fringe = HAIR_STYLES[look.style]
    eyes = [[ellipse(x, 0.8, 1.3, 1.9, NAVY), circle(x + 0.4, 0.1, 0.5, WHITE)] for x in (-3.6, 3.6)]
    cheeks = [ellipse(x, 4.2, 1.7, 1.1, "#FF7B6B", opacity=0.45) for x in (-6, 6)]
    return [outlined(NAVY, 1.1, behind and path(behind, look.hair), circle(0, 0, 10, look.skin),
                     path(fringe, look.hair)),
            look.band and line("M-9.6-3.5Q0-8 9.6-4", look.band, 2.4),
            at(turn, 0, eyes, cheeks, path("M-2.6 4.4H2.6Q2.2 7.6 0 7.6T-2.6 4.4Z", "#8C2433"),
               path("M-2 4.4H2L1.8 5.4H-1.8Z", WHITE))]


def portrait(look):
    """Head and shoulders about the origin, 30 wide."""
    return [outlined(NAVY, 1.1, path("M-13 21Q-13 9.5 0 9.5T13 21Z", look.shirt)),
            ellipse(0, 10.5, 4, 3.2, dark(look.skin, 0.12)), head(look)]


def _arm(joints, skin):
    return outlined(NAVY, 1.4, line(joints, skin, 5), circle(*joints[-1], 3.3, skin))


def _leg(joints, skin, shorts, toe):
    hip, knee, ankle = joints
    hem = ((hip[0] + knee[0]) / 2, (hip[1] + knee[1]) / 2)
    shoe = at(*ankle, path("M-3.5-2.5H2.5L8 0.5Q9 3.5 6 3.5H-3.5Z", WHITE), line("M-3 3.2H7", TRACK, 1.3), rotate=toe)
    return outlined(NAVY, 1.4, line(joints, skin, 6.2), line([hip, hem], shorts, 9), shoe)


def athlete(look, neck, arms, legs, toes=(0, 0), held=""):
    """A figure facing right with its hips at the origin. Limbs are (middle joint, end) pairs, the far one first."""
    shoulder = (neck[0] * 0.85, neck[1] * 0.85)
    far_skin, shorts = dark(look.skin, 0.12), light(NAVY, 0.15)
    return [_arm([shoulder, *arms[0]], far_skin), _leg([(0, 0), *legs[0]], far_skin, shorts, toes[0]),
            _leg([(0, 0), *legs[1]], look.skin, shorts, toes[1]),
            outlined(NAVY, 1.4, line([(neck[0] * 0.2, neck[1] * 0.2), shoulder], look.shirt, 13)),
            circle(neck[0] * 0.42, neck[1] * 0.42, 3, WHITE),
            at(neck[0] * 1.2 + 1, neck[1] - 12, head(look, turn=2), scale=1.2), held,
            _arm([shoulder, *arms[1]], look.skin)]
