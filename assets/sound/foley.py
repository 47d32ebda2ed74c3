"""Noises that several screens share."""

import numpy as np

from sound.instruments import bell, brass, clap, click, resonator
from sound.notation import pitch_of, play
from sound.synth import bandpass, dice, fade, glide, mix, noise, saw, sequence, sine, swell, vibrato


def sparkle(seconds, seed=0):
    """A shower of tiny bells, on notes that suit both pieces of music."""
    times = np.arange(0, seconds, 0.04)
    notes = dice(seed).choice(["C7", "D7", "E7", "G7", "A7", "C8"], len(times))
    return sequence((time, (1 - 0.8 * time / seconds) * bell(0, pitch_of(note))) for time, note in zip(times, notes))


def clink(pitch):
    return mix(resonator(0.18, pitch, [(1, 1, 1), (1.47, 0.6, 0.8), (2.31, 0.4, 0.5)]), click(6000))


def knock(pitch, seconds=0.12):
    """Wood."""
    return mix(resonator(seconds, pitch, [(1, 1, 1), (2.3, 0.5, 0.6), (3.9, 0.3, 0.4)]), click(5 * pitch))


def whistle(seconds, pitch=2350):
    """The rattling pea is what makes it a referee's."""
    pea = sine(seconds, 34)
    tone = sine(seconds, pitch * (1 + 0.04 * pea)) * (1 + 0.4 * pea)
    return fade(tone + 0.8 * bandpass(noise(seconds), pitch, 3), 0.012, 0.04)


def fanfare(step, *parts):
    return mix(*(play(brass, step, part) for part in parts)) / len(parts)


def applause(seconds, seed=0):
    times = dice(seed).triangular(0, 0.15 * seconds, seconds, round(45 * seconds))
    return sequence((time, (1 - 0.8 * time / seconds) * clap(seed=n % 12)) for n, time in enumerate(times))


def crowd(seconds, vowel, contour, seed=0):
    """Many throats on one vowel, given by its formants, each following the contour from a pitch of its own."""
    random = dice(seed)

    def voice():
        length = seconds * random.uniform(0.6, 0.9)
        pitch = random.uniform(170, 440) * glide(length, *contour) * vibrato(length, 0.025, random.uniform(4, 8))
        return random.uniform(0, 0.1) * seconds, swell(saw(length, pitch), crest=0.15)

    throats = mix(sequence(voice() for _ in range(36)) / 6, 0.9 * swell(noise(seconds, seed), crest=0.2))
    return sum(bandpass(throats, formant, 3) / (1 + rank) for rank, formant in enumerate(vowel))
