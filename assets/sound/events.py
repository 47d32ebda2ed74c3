"""The noises of the four sports."""

import numpy as np

from sound.foley import knock, sparkle
from sound.instruments import air, bell, click, resonator, string, thump
from sound.mastering import effect
from sound.notation import play
from sound.synth import (after, bandpass, dice, fade, glide, lowpass, mix, noise, pulse, reverb, sequence, sine, struck,
                         swell, tremolo, triangle, vibrato)


@effect("SE_pull.wav", level=-4)
def bow_drawn():
    """Wood creaks as a run of tiny slips, which come faster and higher as the strain grows."""
    slips = sequence((0.36 * share**0.7, knock(330 + 300 * share, 0.025)) for share in np.linspace(0, 1, 24))
    return fade(mix(slips, 0.12 * swell(air(0.38, 900, 2400), crest=0.8)), 0.05, 0.05)


@effect("SE_arrow.wav")
def arrow_loosed():
    twang = string(0.45, glide(0.45, 185, 150, 147, 147) * vibrato(0.45, 0.03, 26, onset=0.02))
    return mix(twang, 1.5 * click(1600), 0.6 * swell(air(0.36, 5200, 2600, 1300, resonance=4), crest=0.2))


@effect("bbang.mp3")
def shotgun():
    """Fired several times a second, so the blast is short and its echo slight."""
    crack = struck(lowpass(noise(0.07), 7000))
    blast = struck(lowpass(noise(0.3, seed=1), 1500))
    return reverb(lowpass(np.tanh(mix(2 * crack, 5 * blast, 0.9 * thump(0.18, 220, 60))), 8000), 0.45, 0.25)


@effect("birddeath.mp3", level=-1)
def bird_hit():
    squawk = bandpass(tremolo(pulse(0.16, glide(0.16, 800, 1350, 900), 0.3), 70, 0.6), 2200)
    feathers = swell(tremolo(air(0.4, 1800, 900), 17), crest=0.2)
    tumble = swell(sine(0.4, glide(0.4, 2000, 700)), crest=0.2)
    return mix(fade(squawk, 0.008, 0.05), after(0.1, 0.4 * feathers), after(0.18, 0.15 * tumble))


@effect("throw.mp3", level=-4)
def ball_thrown():
    return swell(air(0.24, 350, 1100, 1500, resonance=3), crest=0.3)


@effect("se_throwballinzero.mp3", level=-2)
def fireball_thrown():
    roar = tremolo(air(0.5, 250, 1300, 2800, resonance=1.2), 31, 0.5)
    embers = sequence((time, click(3000 + 5000 * time, 0.01)) for time in dice(1).uniform(0.08, 0.45, 12))
    return mix(swell(roar + 0.25 * triangle(0.5, glide(0.5, 200, 900)), crest=0.2), 0.8 * embers)


@effect("bounce.mp3", level=-2)
def ball_on_floor():
    """The thud, and the ping of the air inside the ball."""
    ping = resonator(0.22, 930, [(1, 1, 1), (1.6, 0.6, 0.8), (2.17, 0.4, 0.6)])
    return reverb(mix(thump(0.17, 260, 105), 0.8 * knock(420, 0.08), 0.22 * ping), 0.35)


@effect("se_backboard01.mp3", level=-2)
def ball_on_board():
    rattle = struck(tremolo(bandpass(noise(0.22), 850, 2), 42))
    return reverb(mix(0.7 * knock(205, 0.2), knock(470), 3 * rattle), 0.3)


@effect("se_rim02.mp3", level=-2)
def ball_on_rim():
    iron = resonator(0.42, 395, [(1, 1, 1), (1.04, 0.5, 1), (2.83, 0.9, 0.8), (5.42, 0.6, 0.5), (8.77, 0.3, 0.3)])
    return reverb(mix(iron, thump(0.08, 260, 140), 2 * click(2800)), 0.3)


@effect("se_wagnet04.mp3", level=-1)
def ball_through_net():
    cords = swell(tremolo(air(0.3, 6000, 4200, 2200, resonance=1.6), 55, 0.35), crest=0.18)
    return mix(cords, after(0.13, 0.8 * struck(air(0.12, 1400, 700), attack=0.008)))


@effect("se_tipinfull.mp3", level=-1)
def tip_in_ready():
    charge = fade(tremolo(triangle(0.3, glide(0.3, 392, 1568)), 28, 0.7), 0.1, 0.03)
    return reverb(mix(0.6 * charge, after(0.28, 0.6 * play(bell, 0.1, "G6 G6"))))


@effect("se_usetipin.mp3")
def tip_in():
    lift = struck(triangle(0.3, glide(0.3, 500, 1400, 1570)), attack=0.01)
    return reverb(mix(thump(0.08, 420, 220), click(2000), after(0.03, lift), after(0.14, 0.2 * sparkle(0.16, seed=3))))


@effect("normaljump.mp3", level=-4)
def jump():
    spring = triangle(0.2, glide(0.2, 330, 640, 880) * vibrato(0.2, 0.04, 30, onset=0.05))
    return mix(swell(spring, crest=0.08), 0.5 * struck(air(0.07, 1500, 3000)))


@effect("crashonhurdle.mp3")
def hurdle_knocked_over():
    bounces = [(0, 1, 340), (0.11, 0.6, 520), (0.2, 0.5, 430), (0.27, 0.35, 610), (0.32, 0.25, 480), (0.355, 0.15, 560)]
    clatter = sequence((time, strength * knock(pitch)) for time, strength, pitch in bounces)
    frame = resonator(0.35, 760, [(1, 1, 1), (2.7, 0.7, 0.7), (5.1, 0.4, 0.4)])
    return reverb(mix(clatter, thump(0.16, 190, 70), 0.25 * frame, struck(air(0.14, 2500, 900, resonance=0.8))), 0.3)
