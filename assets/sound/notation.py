"""Tunes as text.

Each word is one step: a note ("C5", "F#4"), several at once ("C4+E4"), "-" to hold the last one or "." to rest.
Bar lines ("|") only help the reader.
"""

from sound.synth import mix, sequence

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def key_number(note):
    """The note's place on a keyboard, with middle C at 60."""
    return SEMITONES[note[0]] + note.count("#") + 12 * (int(note[-1]) + 1)


def key_pitch(number):
    return 440 * 2 ** ((number - 69) / 12)


def pitch_of(note):
    return key_pitch(key_number(note))


def steps(text):
    return text.replace("|", " ").split()


def events(text):
    """Yields the first step, the number of steps and the word of everything that sounds."""
    words = steps(text)
    for start, word in enumerate(words):
        if word not in "-.":
            length = 1
            while words[start + length : start + length + 1] == ["-"]:
                length += 1
            yield start, length, word


def play(instrument, step, text):
    """Plays a tune at `step` seconds a word."""
    return sequence(
        (start * step, mix(*(instrument(length * step, pitch_of(note)) for note in word.split("+"))))
        for start, length, word in events(text)
    )
