"""Brings every sound to its level, so that effects are even and stand above the music."""
import zlib

import numpy as np

from .signal import gain, high_pass, limited, loudness, low_pass, samples

# In dBFS. The game plays music at 0.6 of this. Four effects that start together, their peaks at the ceiling, and
# the loudest moment of the music must not clip the mixer.
EFFECT_LEVEL = -24
MUSIC_LEVEL = -31
CEILING = -12
_SILENCE = -62


def chance_for(name):
    """A random source that gives the same sound on every bake."""
    return np.random.default_rng(zlib.crc32(name.encode()))


def effect(signal, level=0):
    signal = high_pass(low_pass(signal, 9000), 45)
    signal = limited(signal * gain(EFFECT_LEVEL + level) / loudness(signal), gain(CEILING))
    audible = signal[: np.flatnonzero(np.abs(signal) > gain(_SILENCE))[-1] + 1]
    return audible * np.minimum(np.arange(len(audible))[::-1] / samples(0.01), 1)


def loop(rows, length):
    """Lays what rings on after the end over the beginning, so that the tune joins itself."""
    looped = rows[:length].copy()
    looped[: len(rows) - length] += rows[length:]
    return limited(looped * gain(MUSIC_LEVEL) / np.sqrt(np.mean(looped**2)), gain(CEILING))
