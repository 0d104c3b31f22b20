"""Turns a score into MIDI and has FluidSynth play it."""
import re
import struct
import tempfile
from pathlib import Path

import numpy as np

from ..job import BakeError, check_keys
from .signal import RATE, note_number, pitch_class, run_tool

SOUND_BANK = Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")
_TICKS_PER_BEAT = 480
_TICKS_PER_BAR = 4 * _TICKS_PER_BEAT
_TAIL_BARS = 2
_DRUM_CHANNEL = 9
_NOTE_OFF, _NOTE_ON, _CONTROL, _PROGRAM = 0x80, 0x90, 0xB0, 0xC0
_VOLUME, _PAN, _REVERB = 7, 10, 91
_DRUMS = {"K": 36, "R": 37, "S": 38, "P": 39, "H": 42, "T": 45, "O": 46, "C": 49, "B": 60, "b": 61, "M": 70, "W": 76}
_PART_DEFAULTS = {"program": None, "octave": 3, "shift": 0, "volume": 90, "pan": 0, "hold": 0.92}


def _chord_degrees(chord, octave):
    """Degree -> note number for a chord such as "F#m", rooted as near to the octave's C as it can be."""
    match = re.fullmatch(r"([A-G][#b]?)(m?)", chord)
    if not match:
        raise BakeError(f"{chord!r} is not a chord")
    root = 12 * (octave + 1) + (pitch_class(match[1]) + 5) % 12 - 5
    third = root + (3 if match[2] else 4)
    return {"1": root, "3": third, "5": root + 7, "8": root + 12, "10": third + 12}


def _keys(token, part, chord):
    if part["program"] == "drums":
        return [_DRUMS[letter] for letter in token]
    degrees = _chord_degrees(chord, part["octave"])
    if token == "x":
        return [degrees[degree] for degree in "135"]
    return [(degrees[token] if token.isdigit() else note_number(token)) + part["shift"]]


def _notes(line, part, chords):
    """[start, length, keys] for a part's line, whose bars repeat until the section is over."""
    bars = [bar.split() for bar in line.split("|")]
    if len(chords) % len(bars):
        raise BakeError(f"{len(bars)} bars do not fill a section of {len(chords)}: {line}")
    notes = []
    for number, chord in enumerate(chords):
        tokens = bars[number % len(bars)]
        if len(tokens) not in (1, 2, 4, 8, 12, 16):
            raise BakeError(f"a bar of {len(tokens)} steps: {' '.join(tokens)}")
        step = _TICKS_PER_BAR // len(tokens)
        for index, token in enumerate(tokens):
            if token == "-":
                notes[-1][1] += step
            elif token != ".":
                notes.append([number * _TICKS_PER_BAR + index * step, step, _keys(token, part, chord)])
    return notes


def _set_up(part):
    channel = part["channel"]
    if channel != _DRUM_CHANNEL:
        yield _PROGRAM | channel, part["program"] - 1
    for control, value in ((_VOLUME, part["volume"]), (_PAN, 64 + part["pan"]), (_REVERB, 55)):
        yield _CONTROL | channel, control, value


def _parts(score):
    channels = (channel for channel in range(16) if channel != _DRUM_CHANNEL)
    for name, part in score["parts"].items():
        check_keys(part, _PART_DEFAULTS, name)
        channel = _DRUM_CHANNEL if part["program"] == "drums" else next(channels)
        yield name, {**_PART_DEFAULTS, **part, "channel": channel}


def _played(notes, part, offset, chance):
    """Events for notes, leaning on the beats and varying a little as a player would."""
    for start, length, keys in notes:
        accent = 12 * (start % _TICKS_PER_BEAT == 0) + 6 * (start % _TICKS_PER_BAR == 0)
        for key in keys:
            yield offset + start, (_NOTE_ON | part["channel"], key, 74 + accent + int(chance.integers(-4, 5)))
            yield offset + start + int(length * part["hold"]), (_NOTE_OFF | part["channel"], key, 0)


def _events(score, chance):
    """The score's (tick, message) pairs, and its length in ticks."""
    parts = dict(_parts(score))
    events = [(0, message) for part in parts.values() for message in _set_up(part)]
    offset = 0
    for name in score["form"]:
        lines = dict(score["sections"][name])
        chords = lines.pop("chords").split()
        check_keys(lines, parts, f"section {name}")
        for part, line in lines.items():
            events += _played(_notes(line, parts[part], chords), parts[part], offset, chance)
        offset += len(chords) * _TICKS_PER_BAR
    return sorted(events, key=lambda event: event[0]), offset


def _variable_length(number):
    groups = [number >> shift & 0x7F for shift in range(0, max(number.bit_length(), 1), 7)]
    return bytes([group | 0x80 for group in reversed(groups[1:])] + groups[:1])


def _midi_file(events, end, tempo):
    track, now = b"\0\xff\x51\3" + round(60e6 / tempo).to_bytes(3, "big"), 0
    for tick, message in events + [(end, (_CONTROL, _REVERB, 0)), (end, (0xFF, 0x2F, 0))]:
        track += _variable_length(tick - now) + bytes(message)
        now = tick
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, _TICKS_PER_BEAT) + b"MTrk" + struct.pack(">I", len(track)) + track


def perform(score, chance):
    """The score as rows of left and right with the sound that rings on after it, and its length in rows."""
    if not SOUND_BANK.exists():
        raise BakeError(f"the instrument bank {SOUND_BANK} is missing")
    events, length = _events(score, chance)
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "score.mid"), Path(folder, "score.raw")
        midi.write_bytes(_midi_file(events, length + _TAIL_BARS * _TICKS_PER_BAR, score["tempo"]))
        options = f"-niq -g 0.4 -r {RATE} -C 0 -T raw -O float -o synth.dynamic-sample-loading=1".split()
        run_tool("fluidsynth", *options, "-o", "synth.default-soundfont=", "-F", raw, SOUND_BANK, midi)
        rows = np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)
    return rows, round(length / _TICKS_PER_BEAT * 60 / score["tempo"] * RATE)
