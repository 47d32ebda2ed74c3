"""The runner: a jointed figure, posed by where his hips and ankles are. The origin is the ground between his feet."""

import math
from typing import NamedTuple

from hub.people import Look, head
from kit.palette import BLUE, NAVY, SUN, TRACK, WHITE, dark, light
from kit.recipes import picture, sheet
from kit.svg import at, blur, box, circle, line, outlined, path, polar, silhouette

LOOK = Look(TRACK, band=WHITE)
SHORTS = dark(BLUE, 0.3)
ARM_BONE, SPINE = 9, 16
EDGE = 1.3
SHOE = "M-3-2.5H2L6.6 0Q7.8 3 5 3H-3Z"
SHOE_CORNERS = ((-3, 3), (6.4, 2.8), (7, 0.5), (-3, -2.5))

# The loop shows 15 frames, which hold two whole strides; the sheet's last frame begins the next.
RUN_FRAMES, RUN_LOOP, STRIDES = 16, 15, 2

# One foot through a stride, from the moment it lands: x, height of its sole, and how far the toe points down.
FOOT_PATH = ((10, 0, -8), (-1, 0, 0), (-14, 1, 48), (-18, 11, 105), (-15, 15, 112), (-2, 9, 62), (12, 12, 15),
             (16, 6, -18))


class Pose(NamedTuple):
    """Heights are measured upwards. Pairs give the far limb first. Splits shorten the legs to fit the frame."""
    hips: tuple
    lean: float
    feet: tuple
    swings: tuple
    elbows: tuple = (85, 85)
    flutter: float = 0
    leg_bone: float = 13


def _ankle(x, sole, toe):
    """Where the ankle is when the shoe's lowest point, outline included, is `sole` above the ground."""
    turn = math.radians(toe)
    return x, -sole - EDGE - max(dx * math.sin(turn) + dy * math.cos(turn) for dx, dy in SHOE_CORNERS)


def _knee(hip, ankle, bone):
    dx, dy = ankle[0] - hip[0], ankle[1] - hip[1]
    bend = math.acos(min(1, math.hypot(dx, dy) / (2 * bone)))
    return polar(bone, math.degrees(math.atan2(dy, dx) - bend), *hip)


def _between(a, b, share):
    return tuple(p + (q - p) * share for p, q in zip(a, b))


def _leg(hip, foot, bone, shade):
    ankle = _ankle(*foot)
    knee = _knee(hip, ankle, bone)
    skin = dark(LOOK.skin, shade)
    return outlined(NAVY, EDGE, line([hip, knee], skin, 6), line([knee, ankle], skin, 4.8),
                    line([_between(knee, ankle, 0.72), ankle], dark(WHITE, shade), 4.8),
                    line([hip, _between(hip, knee, 0.42)], dark(SHORTS, shade), 8.4),
                    at(*ankle, path(SHOE, dark(SUN, shade * 1.5)), line("M-2.5 2.5H5.5", WHITE, 1), rotate=foot[2]))


def _arm(shoulder, swing, bend, shade):
    """`swing` is the upper arm's angle forwards from hanging."""
    elbow = polar(ARM_BONE, 90 - swing, *shoulder)
    fist = polar(ARM_BONE - 1, 90 - swing - bend, *elbow)
    skin = dark(LOOK.skin, shade)
    return outlined(NAVY, EDGE, line([shoulder, elbow, fist], skin, 4), circle(*fist, 2.8, skin))


def _head(flutter):
    ribbons = line(f"M-10-4Q-13 {-6 + flutter} -17 {-5 - flutter}M-10-4Q-13 {-2 - flutter} -16 {flutter}", LOOK.band,
                   1.8)
    return [outlined(NAVY, 1, ribbons), head(LOOK, turn=2.6)]


def figure(pose):
    hip = pose.hips[0], -pose.hips[1]
    shoulder = polar(SPINE - 3.5, pose.lean - 90, *hip)
    neck = polar(SPINE, pose.lean - 90, *hip)
    vest = at(*hip, outlined(NAVY, EDGE, path("M-5.2-1.5L-6-12Q-6-16.5 0-16.5T6-12L5.2-1.5Z", LOOK.shirt)),
              line("M-4.6-2.6H4.6", WHITE, 1.2), box(2.6, -8.5, 5, 5.5, WHITE, 1),
              line("M2-9.6L2.9-10.2V-6.8", NAVY, 0.9),
              rotate=pose.lean)
    return [_arm(shoulder, pose.swings[0], pose.elbows[0], 0.14), _leg(hip, pose.feet[0], pose.leg_bone, 0.14),
            _leg(hip, pose.feet[1], pose.leg_bone, 0), vest,
            at(*polar(9.2 - pose.lean * 0.075, pose.lean * 0.7 - 90, *neck), _head(pose.flutter),
               rotate=pose.lean * 0.2),
            _arm(shoulder, pose.swings[1], pose.elbows[1], 0)]


def _foot_at(phase):
    index, share = divmod(phase % 1 * len(FOOT_PATH), 1)
    return _between(FOOT_PATH[int(index)], FOOT_PATH[(int(index) + 1) % len(FOOT_PATH)], share)


def running(phase):
    """The pose `phase` strides after the near foot landed. He is lowest over each planted foot."""
    turn = 2 * math.pi * phase
    swing = -66 * math.cos(turn + 0.7)
    return Pose((-1.5, 29.2 - 1.8 * math.cos(2 * turn - 1.3)), 15, (_foot_at(phase + 0.5), _foot_at(phase)),
                (-swing - 16, swing - 16), flutter=2 * math.sin(2 * turn))


READY = Pose((-2, 26), 16, ((9, 0, 0), (-13, 0, 28)), (42, -68))

# In each frame the lower shoe is as high as the contact rules take the feet to be.
LEAP = (
    Pose((-3, 36.3), 20, ((-17, 14, 70), (11, 22, 20)), (48, -75), (75, 70)),
    Pose((-3, 38), 26, ((-19, 22, 95), (15, 24, 0)), (52, -85), (65, 65), 1, 12.5),
    Pose((-3, 39), 31, ((-20, 29, 105), (18, 26, -20)), (58, -92), (55, 60), 2, 12.5),
    Pose((-3, 39), 32, ((-20, 22, 95), (19, 29, -35)), (62, -98), (45, 55), 0, 12),
    Pose((-3, 40), 35, ((-20, 26, 100), (20, 33, -50)), (66, -104), (35, 50), -2, 12),
    Pose((-3, 41.5), 40, ((-20, 37, 110), (20, 35, -60)), (70, -110), (30, 45), 0, 11.8),
    Pose((-3, 43.5), 47, ((-19.3, 45, 120), (20, 40, -72)), (74, -118), (25, 40), 2, 11.6),
    Pose((-3, 41.5), 40, ((-20, 41, 120), (20, 36, -58)), (70, -112), (30, 45), 0, 11.8),
    Pose((-3, 39.5), 33, ((-20, 37, 118), (18.5, 27, -32)), (64, -104), (40, 50), -2, 12),
    Pose((-3, 37), 26, ((-19, 31, 115), (15, 17, -15)), (62, -96), (50, 55), 0, 12.5),
    Pose((-2, 33), 19, ((-18, 22, 110), (11, 6, -5)), (64, -90), (55, 55), 2),
    Pose((-2, 29.5), 13, ((-17, 16, 105), (8, 0, 5)), (68, -88), (55, 55), 3),
    Pose((-2, 25), 18, ((-13, 10, 90), (4, 0, 0)), (40, -55)),
)

picture("hw_startman.png", 50, 75, at(25, 75, figure(READY)))
sheet("hw_runman.png", 10, 50, 75,
      [at(25, 74.5, figure(running(frame * STRIDES / RUN_LOOP))) for frame in range(RUN_FRAMES)])
sheet("hw_jumpman.png", 9, 55, 77, [at(27.5, 76.5, figure(pose)) for pose in LEAP])
picture("hw_manshadow.png", 10, 15,
        blur(0.15, at(5, 14.8, silhouette(figure(running(0.85)), light(SUN, 0.6)), scale=0.19, opacity=0.4)))
