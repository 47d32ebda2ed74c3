"""The band. A pitched instrument takes how long its note is held and its pitch; struck ones ring on past that."""

from functools import cache

import numpy as np

from sound.synth import (HIGHEST_PARTIAL, after, bandpass, fade, glide, highpass, lowpass, mix, noise, pulse, samples,
                         saw, sequence, sine, struck, sweep, triangle, vibrato)


def resonator(seconds, pitch, partials):
    """A struck body. Each partial is a multiple of the pitch, a strength and the share of the time that it rings."""
    return mix(*(strength * struck(sine(seconds * share, pitch * multiple))
                 for multiple, strength, share in partials if pitch * multiple < HIGHEST_PARTIAL))


@cache
def bell(seconds, pitch):
    return resonator(seconds + 0.4, pitch, [(1, 1, 1), (2, 0.25, 0.6), (2.76, 0.18, 0.35), (5.4, 0.08, 0.2)])


@cache
def marimba(seconds, pitch):
    return resonator(seconds + 0.2, pitch, [(1, 1, 1), (4, 0.35, 0.35), (9.9, 0.1, 0.12)])


@cache
def steel_drum(seconds, pitch):
    return resonator(seconds + 0.3, pitch, [(1, 1, 1), (2.003, 0.7, 0.8), (3, 0.3, 0.5), (4.01, 0.2, 0.4)])


def string(seconds, pitch):
    """Plucked a fifth of the way along; the higher a harmonic, the sooner it dies."""
    harmonics = range(1, min(20, int(HIGHEST_PARTIAL / np.max(pitch))))
    damping = np.geomspace(1, 0.5, samples(seconds))
    return struck(sum(np.sin(n * np.pi / 5.3) / n * damping**n * sine(seconds, pitch * n) for n in harmonics))


@cache
def guitar(seconds, pitch):
    return string(seconds + 0.3, pitch)


@cache
def chip(seconds, pitch):
    """The hollow voice of an arcade machine."""
    length = seconds + 0.02
    tone = lowpass(pulse(length, pitch * vibrato(length, 0.006), width=0.25), 4500)
    return fade(tone * np.geomspace(1, 0.6, len(tone)), 0.004, 0.04)


@cache
def flute(seconds, pitch):
    length = seconds + 0.04
    wobble = pitch * vibrato(length, 0.007)
    return fade(0.7 * triangle(length, wobble) + 0.15 * sine(length, 2 * wobble), 0.02, 0.07)


@cache
def brass(seconds, pitch):
    """Two players a hair apart, whose tone opens just after the note starts."""
    length = seconds + 0.03
    wobble = pitch * vibrato(length, 0.005)
    tone = 0.6 * saw(length, wobble * 0.999) + 0.3 * saw(length, wobble * 1.003)
    dull, bright = lowpass(tone, 1.5 * pitch), lowpass(tone, min(6 * pitch, 5000))
    return fade(dull + fade(bright - dull, 0.04, length / 2), 0.01, 0.06)


@cache
def strings(seconds, pitch):
    length = seconds + 0.12
    return fade(lowpass(0.5 * saw(length, pitch * 0.997) + 0.5 * saw(length, pitch * 1.003), 1800), 0.08, 0.2)


@cache
def bass(seconds, pitch):
    """The buzz on top carries the line on a phone, whose speaker has no lows."""
    buzz = struck(lowpass(saw(seconds, pitch), 1300, resonance=1.3))
    return fade(0.5 * sine(seconds, pitch) + 0.4 * lowpass(saw(seconds, pitch), 500) + 0.6 * buzz, 0.004, 0.04)


def thump(seconds, high, low):
    """A skin or a ball: its pitch drops as it relaxes."""
    return struck(sine(seconds, glide(seconds, high, low * 1.15, low, low)))


@cache
def click(pitch, seconds=0.02):
    return struck(bandpass(noise(seconds, seed=int(pitch)), pitch, 1.5))


def kick():
    return mix(thump(0.2, 170, 50), 0.5 * click(2500))


@cache
def snare():
    return mix(0.5 * thump(0.12, 260, 180), 1.2 * struck(bandpass(noise(0.2, seed=1), 3200, 0.6)))


@cache
def clap(seed=2):
    burst = bandpass(noise(0.16, seed), 1400, 1.2)
    return 2 * mix(click(1200), after(0.009, click(1500)), after(0.018, struck(burst)))


def hat(seconds=0.06):
    return struck(lowpass(highpass(noise(seconds, seed=3), 7000), 12000))


@cache
def cymbal(seconds=1.3):
    metal = sum(pulse(seconds, pitch) for pitch in (311, 457, 587, 797, 1061))
    return struck(lowpass(highpass(noise(seconds, seed=4) + 0.3 * metal, 4500), 11000), attack=0.003)


def drum_roll(seconds):
    times = np.arange(0, seconds, 0.045)
    return sequence((time, (0.25 + 0.75 * time / seconds) * snare()) for time in times)


def air(seconds, *pitches, resonance=2.5):
    """Rushing air, to be given an envelope."""
    return 3 * sweep(noise(seconds, seed=5), *pitches, resonance=resonance)
