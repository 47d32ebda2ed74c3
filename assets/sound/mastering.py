"""Brings every sound to its level and registers it with the build."""

import io
import subprocess
import tempfile
import wave
from pathlib import Path

import numpy as np

from kit.recipes import generated
from sound.synth import RATE, after, fade, highpass, samples

EFFECT_LOUDNESS = -17  # Decibels below full scale, over the effect's loudest moment.
MUSIC_LOUDNESS = -25.5  # The average over the whole loop.
MOMENT = 0.2  # About as long as the ear gathers loudness.
CEILING = 0.6  # The game plays several sounds at once, and the mixer clips their sum.
INAUDIBLE = 0.001
LEAD_IN = 0.004  # MP3 smears an attack backwards; cut off at the start of a file, the smear would click.
SOURCES = sorted(Path(__file__).parent.glob("*.py"))


def _decibels(level):
    return 10 ** (level / 20)


def _as_heard(signal):
    """Weighted as broadcasters do: the ear misses deep bass and favours treble."""
    return highpass(signal, 60, 0.5) + 0.58 * highpass(signal, 1500)


def _loudest_moment(signal):
    window = samples(MOMENT)
    energy = np.cumsum(np.pad(_as_heard(signal), window) ** 2)
    return np.sqrt(np.max(energy[window:] - energy[:-window]) / window)


def _master_effect(signal, level):
    """Sets an effect `level` decibels from the common loudness, rounds off its peaks and trims its silent tail."""
    signal = highpass(signal, 45)
    target = _decibels(EFFECT_LOUDNESS + level)
    for _ in range(2):  # Rounding the peaks costs a little loudness, which the second pass makes up.
        signal = _limit(signal * target / _loudest_moment(signal))
    end = np.flatnonzero(np.abs(signal) > INAUDIBLE)[-1]
    return after(LEAD_IN, fade(signal[:end], release=0.01))


def _limit(signal):
    """Turns the volume down smoothly around each peak above the ceiling."""
    reach = samples(0.002)
    excess = np.pad(np.maximum(np.abs(signal) / CEILING, 1), 2 * reach, constant_values=1)
    held = np.lib.stride_tricks.sliding_window_view(excess, 2 * reach + 1).max(axis=1)
    window = np.hanning(2 * reach + 1)
    return signal / np.convolve(held, window / window.sum(), "valid")


def _master_music(left, right):
    """Only scales, since a filter or a fade would open the loop's seam."""
    loop = np.column_stack([left, right])
    return loop * (_decibels(MUSIC_LOUDNESS) / loop.std())


def _wav(signal):
    stream = io.BytesIO()
    with wave.open(stream, "wb") as writer:
        writer.setparams((signal.ndim, 2, RATE, 0, "NONE", ""))
        writer.writeframes(np.round(signal * 32767).astype("<i2").tobytes())
    return stream.getvalue()


def _mp3(signal):
    """Only in a real file can LAME go back and note its padding, which a player must skip to loop without a gap."""
    with tempfile.NamedTemporaryFile() as file:
        subprocess.run(["lame", "--quiet", "--noreplaygain", "-V2", "-", file.name], input=_wav(signal), check=True)
        return file.read()


def _register(name, render):
    encode = _wav if name.endswith(".wav") else _mp3
    generated(name, lambda: encode(render()), SOURCES)


def effect(name, level=0):
    """Decorates a function that returns a signal at any volume. What is heard often gets a `level` below 0 decibels."""
    return lambda make: _register(name, lambda: _master_effect(make(), level))


def music(name):
    """Decorates a function that returns the left and right channels of a loop."""
    return lambda make: _register(name, lambda: _master_music(*make()))
