"""Pitches, filters, loudness and encoding."""
import re
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from ..job import BakeError

RATE = 44100
_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_ACCIDENTALS = {"": 0, "#": 1, "b": -1}


def pitch_class(name):
    return _STEPS[name[0]] + _ACCIDENTALS[name[1:]]


def note_number(name):
    """The MIDI number of a note such as "F#4"."""
    match = re.fullmatch(r"([A-G][#b]?)(\d)", name)
    if not match:
        raise BakeError(f"{name!r} is not a note")
    return pitch_class(match[1]) + 12 * (int(match[2]) + 1)


def hertz(pitch):
    """The frequency of a note name or a number."""
    return float(pitch) if pitch[0].isdigit() else 440 * 2 ** ((note_number(pitch) - 69) / 12)


def samples(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def _padded_length(length):
    return 1 << length.bit_length()


def filtered(signal, response):
    """Applies a frequency response, given as a function of hertz."""
    size = _padded_length(len(signal) + samples(0.05))
    return np.fft.irfft(np.fft.rfft(signal, size) * response(np.fft.rfftfreq(size, 1 / RATE)))[: len(signal)]


def low_pass(signal, cutoff):
    return filtered(signal, lambda f: 1 / np.sqrt(1 + (f / cutoff) ** 4))


def high_pass(signal, cutoff):
    return filtered(signal, lambda f: (f / cutoff) ** 2 / np.sqrt(1 + (f / cutoff) ** 4))


def with_room(signal, amount, chance):
    """Adds the tail of a small, soft room."""
    time = np.arange(samples(0.5)) / RATE
    echo = low_pass(chance.standard_normal(len(time)), 4500) * np.exp(-time * 11) * (time > 0.012)
    length = len(signal) + len(echo)
    size = _padded_length(length)
    wet = np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(echo / np.linalg.norm(echo), size))[:length]
    return np.pad(signal, (0, len(echo))) + amount * wet


def loudness(signal, window=0.1):
    """The level of the loudest stretch of `window` seconds, without the bass that the ear discounts."""
    power = np.cumsum(np.pad(high_pass(signal, 150) ** 2, samples(window)))
    return np.sqrt((power[samples(window) :] - power[: -samples(window)]).max() / samples(window))


def limited(signal, ceiling):
    """Rounds off the few peaks above half the ceiling."""
    knee = ceiling / 2
    over = np.maximum(np.abs(signal) - knee, 0)
    return np.sign(signal) * (np.minimum(np.abs(signal), knee) + knee * np.tanh(over / knee))


def run_tool(*command, feed=None):
    done = subprocess.run([str(word) for word in command], input=feed, capture_output=True)
    if done.returncode:
        raise BakeError(f"{command[0]} failed: {done.stderr.decode(errors='replace').strip()}")


def mp3(signal):
    """Encodes mono samples, or rows of left and right. The header lets a player loop without a gap."""
    mode = "m" if signal.ndim == 1 else "j"
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder, "sound.mp3")
        pcm = np.round(signal * 32767).astype("<i2").tobytes()
        run_tool("lame", "--quiet", "-r", "-s", RATE / 1000, "-m", mode, "-V", 3, "-", path, feed=pcm)
        return path.read_bytes()
