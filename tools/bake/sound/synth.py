"""Turns the layers of a recipe into samples."""
from dataclasses import dataclass, fields

import numpy as np

from ..job import BakeError, check_keys
from .signal import RATE, hertz, samples

# Voice -> its partials: (multiple of the pitch, strength, how much faster than the note it dies away).
_PARTIALS = {
    "sine": [(1, 1, 0)],
    "mallet": [(1, 1, 0), (4, 0.35, 2.5), (9.8, 0.08, 7)],
    "bell": [(1, 1, 0), (2, 0.4, 0.4), (3.01, 0.22, 1), (5.4, 0.1, 2.5)],
    "glass": [(1, 1, 0), (2.32, 0.6, 0.6), (4.25, 0.3, 1.5)],
    "metal": [(1, 1, 0), (1.47, 0.8, 0.3), (2.09, 0.6, 0.6), (2.76, 0.5, 1), (3.9, 0.3, 2)],
    "wood": [(1, 1, 0), (2.57, 0.5, 1.5), (4.6, 0.2, 3)],
    "flute": [(1, 1, 0), (2, 0.25, 0), (3, 0.12, 0)],
    "reed": [(n, 1 / n, 0.08 * n) for n in (1, 3, 5, 7, 9)],
    "brass": [(n, 1 / n, 0.05 * n) for n in range(1, 11)],
}
_HIGHEST_PARTIAL = 14000
_FADE_SECONDS = 0.004


@dataclass
class Layer:
    """A layer's settings; docs/formats/sound.md explains them."""

    at: float = 0
    len: float = 0.3
    gain: float = 1
    rise: float = 0.002
    decay: float = 5
    step: float = 0.07
    vib: float = 0
    trem: float = 0
    rate: float = 12
    width: float = 0.7
    scatter: float = 0
    over: float = 0.3


def _glide(pitch, length):
    """The frequency at each sample of "a>b>c", moving evenly by ear."""
    stops = np.log([hertz(stop) for stop in pitch.split(">")])
    return np.exp(np.interp(np.linspace(0, len(stops) - 1, length), np.arange(len(stops)), stops))


def _pitched(voice, frequency, decay):
    phase = 2 * np.pi * np.cumsum(frequency) / RATE
    return sum(
        strength * np.sin(multiple * phase) * np.exp(-decay * faster)
        for multiple, strength, faster in _PARTIALS[voice]
        if multiple * frequency.max() < _HIGHEST_PARTIAL
    )


def _noise(frequency, width, chance):
    """Noise in a band of `width` octaves that follows the frequency, made of overlapping grains."""
    grain = 512
    window = np.sin(np.linspace(0, np.pi, grain))
    bins = np.log2(np.fft.rfftfreq(grain, 1 / RATE) + 1)
    out = np.zeros(len(frequency) + 2 * grain)
    for start in range(0, len(frequency) + grain // 2, grain // 2):
        band = np.exp(-0.5 * ((bins - np.log2(frequency[min(start, len(frequency) - 1)])) / width) ** 2)
        wave = np.fft.irfft(band * np.exp(2j * np.pi * chance.random(len(bins))))
        out[start : start + grain] += window * wave / wave.std() / 2
    return out[grain // 2 :][: len(frequency)]


def _note(voice, pitch, layer, detune, chance):
    time = np.arange(samples(layer.len)) / RATE
    wobble = np.sin(2 * np.pi * layer.rate * time)
    frequency = _glide(pitch, len(time)) * 2 ** ((detune + layer.vib * wobble) / 12)
    decay = layer.decay * np.maximum(time - layer.rise, 0) / max(layer.len - layer.rise, _FADE_SECONDS)
    wave = _noise(frequency, layer.width, chance) if voice == "noise" else _pitched(voice, frequency, decay)
    onset = np.minimum(time / layer.rise, 1) ** 2
    release = np.minimum((layer.len - time) / max(layer.len / 8, _FADE_SECONDS), 1)
    return wave * onset * np.exp(-decay) * release * (1 - layer.trem * (1 + wobble) / 2) * layer.gain


def _parse(text):
    voice, pitches, *words = text.split()
    if voice != "noise" and voice not in _PARTIALS:
        raise BakeError(f"unknown voice {voice!r}; known are noise, {', '.join(_PARTIALS)}")
    settings = dict(word.split("=") for word in words)
    check_keys(settings, {field.name for field in fields(Layer)}, text)
    return voice, pitches.split(","), Layer(**{key: float(value) for key, value in settings.items()})


def _notes(text, chance):
    """The notes of a layer, each with its starting time."""
    voice, pitches, layer = _parse(text)
    for index, pitch in enumerate(pitches if not layer.scatter else ()):
        yield layer.at + index * layer.step, _note(voice, pitch, layer, 0, chance)
    for offset in np.linspace(0, 1, int(layer.scatter), endpoint=False):
        start = layer.at + layer.over * (offset + chance.random() / layer.scatter)
        note = _note(voice, chance.choice(pitches), layer, chance.normal(0, 0.15), chance)
        yield start, note * (1 - 0.6 * offset)


def render(layers, chance):
    notes = [(samples(start), note) for text in layers for start, note in _notes(text, chance)]
    out = np.zeros(max(start + len(note) for start, note in notes))
    for start, note in notes:
        out[start : start + len(note)] += note
    return out
