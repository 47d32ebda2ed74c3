"""The runner: a jointed figure, posed by where his hips and ankles are. The origin is the ground between his feet."""

import math
from typing import NamedTuple

from hub.people import Look, head
from kit.palette import BLUE, NAVY, SUN, TRACK, WHITE, dark, light
from kit.recipes import picture, sheet
from kit.svg import at, blur, box, circle, line, outlined, path, polar, silhouette

LOOK = Look(TRACK, band=WHITE)
SHORTS = dark(BLUE, 0.3)
LEG_BONE, ARM_BONE, SPINE = 13, 8.5, 16
EDGE = 1.3
SHOE = "M-3-2.5H2L6.6 0Q7.8 3 5 3H-3Z"
SHOE_CORNERS = ((-3, 3), (6.4, 2.8), (7, 0.5), (-3, -2.5))

# The loop shows 15 frames, which hold two whole strides; the sheet's last frame begins the next.
RUN_FRAMES, RUN_LOOP, STRIDES = 16, 15, 2

# One foot through a stride, from the moment it lands: x, height of its sole, and how far the toe points down.
FOOT_PATH = ((10, 0, -8), (-1, 0, 0), (-14, 1, 48), (-19, 11, 105), (-12, 17, 115), (0, 14, 65), (12, 12, 15), (16, 6, -18))


class Pose(NamedTuple):
    """Heights are measured upwards. Pairs give the far limb first."""
    hips: tuple
    lean: float
    feet: tuple
    swings: tuple
    elbows: tuple = (85, 85)
    flutter: float = 0


def _ankle(x, sole, toe):
    """Where the ankle is when the shoe's lowest point, outline included, is `sole` above the ground."""
    turn = math.radians(toe)
    return x, -sole - EDGE - max(dx * math.sin(turn) + dy * math.cos(turn) for dx, dy in SHOE_CORNERS)


def _knee(hip, ankle):
    dx, dy = ankle[0] - hip[0], ankle[1] - hip[1]
    bend = math.acos(min(1, math.hypot(dx, dy) / (2 * LEG_BONE)))
    return polar(LEG_BONE, math.degrees(math.atan2(dy, dx) - bend), *hip)


def _between(a, b, share):
    return tuple(p + (q - p) * share for p, q in zip(a, b))


def _leg(hip, foot, shade):
    ankle = _ankle(*foot)
    knee = _knee(hip, ankle)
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
    ribbons = line(f"M-10-4Q-13 {-6 + flutter} -17 {-5 - flutter}M-10-4Q-13 {-2 - flutter} -16 {flutter}", LOOK.band, 1.8)
    return [outlined(NAVY, 1, ribbons), head(LOOK, turn=2.6)]


def figure(pose):
    hip = pose.hips[0], -pose.hips[1]
    shoulder = polar(SPINE - 3.5, pose.lean - 90, *hip)
    neck = polar(SPINE, pose.lean - 90, *hip)
    vest = at(*hip, outlined(NAVY, EDGE, path("M-5.2-1.5L-6-12Q-6-16.5 0-16.5T6-12L5.2-1.5Z", LOOK.shirt)),
              line("M-4.6-2.6H4.6", WHITE, 1.2), box(2.6, -8.5, 5, 5.5, WHITE, 1), line("M2-9.6L2.9-10.2V-6.8", NAVY, 0.9),
              rotate=pose.lean)
    return [_arm(shoulder, pose.swings[0], pose.elbows[0], 0.14), _leg(hip, pose.feet[0], 0.14), _leg(hip, pose.feet[1], 0), vest,
            at(*polar(8.5, pose.lean * 0.5 - 90, *neck), _head(pose.flutter), rotate=pose.lean * 0.2, scale=1.04),
            _arm(shoulder, pose.swings[1], pose.elbows[1], 0)]


def _foot_at(phase):
    index, share = divmod(phase % 1 * len(FOOT_PATH), 1)
    return _between(FOOT_PATH[int(index)], FOOT_PATH[(int(index) + 1) % len(FOOT_PATH)], share)


def running(phase):
    """The pose `phase` strides after the near foot landed. He is lowest over each planted foot."""
    turn = 2 * math.pi * phase
    swing = -58 * math.cos(turn + 0.7)
    return Pose((-1.5, 28.2 - 1.8 * math.cos(2 * turn - 1.3)), 15, (_foot_at(phase + 0.5), _foot_at(phase)),
                (-swing - 8, swing - 8), flutter=2 * math.sin(2 * turn))


READY = Pose((-2, 26), 16, ((9, 0, 0), (-13, 0, 28)), (42, -52))

# In each frame the lower shoe is exactly as high as the contact rules take the feet to be.
LEAP = (
    Pose((-3, 36), 22, ((-17, 14, 70), (9, 24, 20)), (62, -62)),
    Pose((-4, 38), 32, ((-19, 22, 95), (12, 26, 0)), (76, -66), (70, 80), 1),
    Pose((-5, 39), 38, ((-20, 26, 110), (15, 28, -20)), (84, -70), (55, 75), 2),
    Pose((-5, 39.5), 42, ((-20, 22, 100), (17, 30, -35)), (88, -74), (40, 70), 0),
    Pose((-5, 41), 48, ((-20, 26, 110), (18, 34, -45)), (88, -78), (30, 65), -2),
    Pose((-5, 43), 56, ((-21, 32, 125), (19, 37, -55)), (84, -84), (20, 60), 0),
    Pose((-5, 45.5), 66, ((-21, 42, 165), (20, 40, -65)), (80, -92), (15, 50), 2),
    Pose((-5, 44), 58, ((-20, 41, 150), (19.5, 36, -50)), (80, -84), (20, 55), 0),
    Pose((-4, 41), 44, ((-19, 36, 135), (18, 27, -30)), (76, -74), (35, 60), -2),
    Pose((-3, 37), 30, ((-18, 29, 120), (15, 17, -15)), (72, -70), (50, 65), 0),
    Pose((-2, 33), 20, ((-16, 21, 110), (11, 6, -5)), (72, -68), (60, 65), 2),
    Pose((-2, 29.5), 13, ((-15, 16, 105), (8, 0, 5)), (74, -70), (60, 60), 3),
    Pose((-2, 25), 18, ((-10, 12, 90), (4, 0, 0)), (40, -40)),
)

picture("hw_startman.png", 50, 75, at(25, 75, figure(READY)))
sheet("hw_runman.png", 10, 50, 75, [at(25, 74.5, figure(running(frame * STRIDES / RUN_LOOP))) for frame in range(RUN_FRAMES)])
sheet("hw_jumpman.png", 9, 55, 77, [at(27.5, 76.5, figure(pose)) for pose in LEAP])
picture("hw_manshadow.png", 10, 15,
        blur(0.15, at(5, 14.8, silhouette(figure(running(0.85)), light(SUN, 0.6)), scale=0.19, opacity=0.4)))
