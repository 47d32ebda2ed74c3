"""Turns a song, written as sections of tunes, chords and rhythms, into a stereo loop."""

from dataclasses import dataclass

import numpy as np

from sound.instruments import bass, clap, cymbal, hat, kick, snare, strings, thump
from sound.notation import events, key_number, key_pitch, play, steps
from sound.synth import after, mix, reflections, samples, sequence

LOWEST_BASS = key_number("E2")
LOWEST_CHORD = key_number("G3")
ROOM_SECONDS = 1.1

DRUMS = {
    "k": 0.75 * kick(),
    "s": 0.5 * snare(),
    "c": 0.5 * clap(),
    "h": 0.28 * hat(),
    "o": 0.22 * hat(0.25),
    "T": 0.5 * thump(0.2, 260, 165),
    "t": 0.5 * thump(0.25, 180, 110),
}


@dataclass(frozen=True)
class Groove:
    """One bar of accompaniment in sixteenths. Digits are notes of the chord: 1, 3, 5 and the octave, 8."""

    bass: str
    instrument: object
    figure: str
    drums: str
    fill: str  # Takes the place of the drums in a section's last bar.
    strings: float = 0


@dataclass(frozen=True)
class Section:
    melody: str  # In eighths.
    chords: str  # One to each half bar.
    leads: dict  # The instruments that play the melody, and how loudly.
    groove: Groove


def _chord_notes(chord, lowest):
    root = lowest + (key_number(chord.rstrip("m") + "0") - lowest) % 12
    return {"1": root, "3": root + (3 if chord.endswith("m") else 4), "5": root + 7, "8": root + 12}


def _voiced(chord, degrees):
    """Notes played together are folded into one octave, so that one chord moves smoothly to the next."""
    notes = [_chord_notes(chord, LOWEST_CHORD)[degree] for degree in degrees]
    return notes if len(notes) == 1 else [LOWEST_CHORD + (note - LOWEST_CHORD) % 12 for note in notes]


def _rooted(chord, degree):
    return [_chord_notes(chord, LOWEST_BASS)[degree]]


def _accompany(instrument, voicing, figure, chords, bar):
    """Repeats a one-bar figure through the chords."""
    halves = [chord for _, length, chord in events(chords) for _ in range(length)]
    step = bar / len(steps(figure))
    return sequence(
        (start * step, instrument(length * step, key_pitch(note)))
        for start, length, degrees in events(f"{figure} " * (len(halves) // 2))
        for note in voicing(halves[2 * start // len(steps(figure))], degrees)
    )


def _drum(groove, bars, bar):
    pattern = f"{groove.drums} " * (bars - 1) + groove.fill
    hits = sequence((start * bar / 16, DRUMS[drum]) for start, _, word in events(pattern) for drum in word)
    return mix(hits, 0.25 * cymbal())


def _tracks(section, bar):
    """The melody, the figure, the strings, and the bass with the drums."""
    groove, chords = section.groove, section.chords
    melody = mix(*(gain * play(lead, bar / 8, section.melody) for lead, gain in section.leads.items()))
    figure = 0.24 * _accompany(groove.instrument, _voiced, groove.figure, chords, bar)
    pad = groove.strings * _accompany(strings, _voiced, "135 135", chords, bar)
    rhythm = mix(0.38 * _accompany(bass, _rooted, groove.bass, chords, bar), _drum(groove, _bars(section), bar))
    return melody, figure, pad, rhythm


def _bars(section):
    bars = len(steps(section.chords)) // 2
    if len(steps(section.melody)) != 8 * bars:
        raise ValueError(f"this melody does not fill {bars} bars: {section.melody}")
    return bars


def _wrapped(signal, length):
    """What rings on past the end sounds at the start, just as it would on the second time round."""
    return np.pad(signal, (0, -len(signal) % length)).reshape(-1, length).sum(axis=0)


def arrange(tempo, sections):
    """The left and right channels of the loop."""
    bar = 4 * 60 / tempo
    left, right, time = [], [], 0
    for section in sections:
        melody, figure, pad, rhythm = _tracks(section, bar)
        centre, send = mix(melody, rhythm), 0.22 * mix(melody, figure, pad)
        echo = 0.16 * after(bar * 3 / 16, melody)
        left.append((time, mix(centre, 1.3 * figure, 0.7 * pad, reflections(send, ROOM_SECONDS, seed=1))))
        right.append((time, mix(centre, 0.7 * figure, 1.3 * pad, echo, reflections(send, ROOM_SECONDS, seed=2))))
        time += _bars(section) * bar
    return [_wrapped(sequence(side), samples(time)) for side in (left, right)]
