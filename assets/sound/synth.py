"""Oscillators, envelopes, filters and a reverb. A signal is an array of samples; times are seconds, pitches hertz."""

import numpy as np

RATE = 44100
HIGHEST_PARTIAL = 15000  # Well under half the rate, so nothing aliases.
TABLE_SIZE = 4096
SHORTEST_FADE = 0.001  # Anything quicker is heard as a click.


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def glide(seconds, *pitches):
    """A pitch that passes through the given ones at even intervals."""
    return np.exp(np.interp(clock(seconds), np.linspace(0, seconds, len(pitches)), np.log(pitches)))


def vibrato(seconds, depth, rate=5.5, onset=0.25):
    """A factor for a pitch: a wobble that sets in gradually, as a player's does."""
    time = clock(seconds)
    return 1 + depth * np.minimum(time / onset, 1) * np.sin(2 * np.pi * rate * time)


def _cycles(seconds, pitch):
    return np.cumsum(np.broadcast_to(pitch, samples(seconds))) / RATE


def sine(seconds, pitch):
    return np.sin(2 * np.pi * _cycles(seconds, pitch))


def _wave(seconds, pitch, strength):
    """Plays one cycle built from only those harmonics that fit under the highest partial."""
    harmonics = np.arange(1, int(HIGHEST_PARTIAL / np.max(pitch)) + 1)
    table = np.fft.irfft(np.append(0, -1j * strength(harmonics)), TABLE_SIZE)
    table /= np.abs(table).max()
    return np.interp(_cycles(seconds, pitch) % 1 * TABLE_SIZE, np.arange(TABLE_SIZE + 1), np.append(table, table[0]))


def saw(seconds, pitch):
    return _wave(seconds, pitch, lambda n: 1 / n)


def pulse(seconds, pitch, width=0.5):
    return _wave(seconds, pitch, lambda n: (1 - np.exp(-2j * np.pi * n * width)) / n)


def triangle(seconds, pitch):
    return _wave(seconds, pitch, lambda n: np.sin(n * np.pi / 2) / n**2)


def dice(seed):
    """NumPy promises that this generator draws the same numbers in every version."""
    return np.random.RandomState(seed)


def noise(seconds, seed=0):
    return dice(seed).uniform(-1, 1, samples(seconds))


def fade(signal, attack=SHORTEST_FADE, release=0.02):
    """Eases a signal in from silence and out to silence."""
    time = np.arange(len(signal)) / RATE
    rise, fall = np.minimum(time / attack, 1), np.minimum(time[::-1] / release, 1)
    return signal * (np.sin(rise * np.pi / 2) * np.sin(fall * np.pi / 2)) ** 2


def struck(signal, attack=SHORTEST_FADE):
    """Lets a signal die away over its length, like something hit."""
    return fade(signal * np.geomspace(1, 0.01, len(signal)), attack, len(signal) / RATE / 5)


def swell(signal, crest=0.5):
    """Rises until the given fraction of the signal's length and falls for the rest."""
    seconds = len(signal) / RATE
    return fade(signal, seconds * crest, seconds * (1 - crest))


def tremolo(signal, rate, depth=1.0):
    return signal * (1 - depth * (0.5 + 0.5 * sine(len(signal) / RATE, rate)))


def _transform_size(length):
    """The next size with only small factors, which transforms quickly."""
    unit = 1 << max(length.bit_length() - 3, 0)
    return (length // unit + 1) * unit


def _filtered(signal, pitch, resonance, order):
    """A two-pole filter, applied to the spectrum: order 0 passes lows, 1 a band, 2 highs."""
    size = _transform_size(len(signal) + samples(0.05))
    s = 1j * np.fft.rfftfreq(size, 1 / RATE) / pitch
    return np.fft.irfft(np.fft.rfft(signal, size) * s**order / (s * s + s / resonance + 1))[: len(signal)]


def lowpass(signal, pitch, resonance=0.7):
    return _filtered(signal, pitch, resonance, 0)


def bandpass(signal, pitch, resonance=1.0):
    return _filtered(signal, pitch, resonance, 1) / resonance


def highpass(signal, pitch, resonance=0.7):
    return _filtered(signal, pitch, resonance, 2)


def sweep(signal, *pitches, resonance=2.0):
    """A band-pass filter that glides through the given pitches: the "wah" of a mute, the "whoosh" of air."""
    gains = np.tan(np.pi * glide(len(signal) / RATE, *pitches) / RATE)
    band_state = low_state = 0.0
    result = []
    for sample, gain in zip(signal.tolist(), gains.tolist()):
        band = (band_state + gain * (sample - low_state)) / (1 + gain * (gain + 1 / resonance))
        band_state = 2 * band - band_state
        low_state += 2 * gain * band
        result.append(band)
    return np.array(result) / resonance


def mix(*layers):
    """Adds signals of any lengths."""
    return sequence((0, layer) for layer in layers)


def sequence(events):
    """Adds signals, each given with the time at which it starts."""
    placed = [(samples(time), signal) for time, signal in events]
    result = np.zeros(max(start + len(signal) for start, signal in placed))
    for start, signal in placed:
        result[start : start + len(signal)] += signal
    return result


def after(seconds, signal):
    return np.pad(signal, (samples(seconds), 0))


def reflections(signal, seconds, seed=0):
    """What a room gives back of a signal. Two seeds make the two sides of a wide room."""
    room = after(0.012, struck(lowpass(highpass(noise(seconds, seed), 300), 4500), attack=0.01))
    room /= np.sqrt(np.sum(room**2))
    length = len(signal) + len(room)
    size = _transform_size(length)
    return np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(room, size))[:length]


def reverb(signal, seconds=0.4, amount=0.15):
    return mix(signal, amount * reflections(signal, seconds))
