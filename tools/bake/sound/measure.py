#!/usr/bin/python3
"""Measures the packaged sounds, or a recording of the mixer, so that they can be judged without ears.

    tools/bake/sound/measure.py DATA/Music [--pictures DIR] [--only NAME ...]
    tools/bake/sound/measure.py --recording FILE.raw [--music TUNE.mp3]   # signed 16-bit stereo, as SDL writes it

For each file: its length, the first sound, the peak, the loudness of its loudest tenth of a second, the
brightness (the frequency that halves its energy) and, for a tune, how well its end meets its beginning.
Given the tune that a recording of the mixer plays, it finds where the tune starts and loops, takes the tune
away, and lists each burst of effects against the music under it.
"""
import sys
from pathlib import Path

# Run as a script, this folder would come first and its signal.py would hide the standard module.
if not __package__:
    sys.path[0] = str(Path(__file__).resolve().parents[2])

import argparse  # noqa: E402
import subprocess  # noqa: E402
import tempfile  # noqa: E402
import wave  # noqa: E402

import numpy as np  # noqa: E402

from bake.sound.signal import RATE, high_pass, loudness  # noqa: E402

# A stretch this far under the loudest is quiet enough to count as silence.
SILENT_BELOW = -60
# Samples at or above this are taken to have been clipped on the way.
CLIPPED_AT = 0.999
# The seam of a loop is compared over this many seconds on either side.
SEAM_SECONDS = 0.05
# What is shorter is an effect or a jingle, not a tune.
SHORTEST_TUNE = 10
# Samples between the columns of a spectrogram.
HOP = 256


def decoded(path):
    """The samples of an MP3 as rows of channels, between -1 and 1, without the encoder's padding."""
    with tempfile.TemporaryDirectory() as folder:
        out = Path(folder, "decoded.wav")
        subprocess.run(["lame", "--quiet", "--decode", str(path), str(out)], check=True)
        with wave.open(str(out)) as file:
            frames = np.frombuffer(file.readframes(file.getnframes()), "<i2")
            return frames.reshape(-1, file.getnchannels()).astype(float) / 32768


def decibels(value):
    return 20 * np.log10(max(value, 1e-9))


def brightness(mono):
    spectrum = np.abs(np.fft.rfft(mono)) ** 2
    energy = np.cumsum(spectrum)
    return np.fft.rfftfreq(len(mono), 1 / RATE)[np.searchsorted(energy, energy[-1] / 2)]


def seam(rows):
    """How far the jump from the last sample to the first stands out from the tune's own steps, and the
    level just before and after the seam in decibels."""
    steps = np.abs(np.diff(rows, axis=0)).max(axis=1)
    jump = np.abs(rows[0] - rows[-1]).max()
    span = round(SEAM_SECONDS * RATE)
    before, after = (decibels(np.sqrt(np.mean(side**2))) for side in (rows[-span:], rows[:span]))
    return jump / np.percentile(steps, 99.9), before, after


def quiet_level(rows, share=0.05):
    """The level in decibels that only the given share of the tune's stretches of `SEAM_SECONDS` fall under."""
    span = round(SEAM_SECONDS * RATE)
    stretches = rows[: len(rows) // span * span].reshape(-1, span, rows.shape[1])
    return np.percentile([decibels(level) for level in np.sqrt((stretches**2).mean(axis=(1, 2)))], share * 100)


def facts(rows):
    mono = rows.mean(axis=1)
    peak = np.abs(rows).max()
    level = loudness(mono)
    audible = np.flatnonzero(np.abs(mono) > peak * 10 ** (SILENT_BELOW / 20))
    return {
        "seconds": len(rows) / RATE,
        "onset": audible[0] / RATE if len(audible) else float("nan"),
        "peak": decibels(peak),
        "clipped": int((np.abs(rows) >= CLIPPED_AT).sum()),
        "loudness": decibels(level),
        "bright": brightness(high_pass(mono, 40)) if len(mono) else 0,
    }


def lag(recording, reference, guess, search=2.0):
    """Where the reference starts in the recording, near the guess in samples, and its gain there."""
    start = max(guess - round(search * RATE), 0)
    stretch = recording[start : start + len(reference) + round(2 * search * RATE), 0]
    size = 1 << (len(stretch) + len(reference)).bit_length()
    match = np.fft.irfft(np.fft.rfft(stretch, size) * np.conj(np.fft.rfft(reference[:, 0], size)), size)
    offset = int(np.argmax(match[: len(stretch) - len(reference)]))
    found = stretch[offset : offset + len(reference)]
    return start + offset, np.dot(found, reference[:, 0]) / np.dot(reference[:, 0], reference[:, 0])


def contact_sheet(pictures, names, seconds=1.5, columns=6):
    """Lays the pictures of short sounds side by side, each named, all on one scale of time."""
    from PIL import Image, ImageDraw

    width, height, caption = 260, 128, 14
    sheet = Image.new("L", (columns * width, -(-len(names) // columns) * (height + caption)), 40)
    draw = ImageDraw.Draw(sheet)
    for index, name in enumerate(names):
        with Image.open(pictures / f"{name}.png") as picture:
            scaled = picture.resize((round(picture.width * width / (seconds * RATE / HOP)), height))
        x, y = index % columns * width, index // columns * (height + caption)
        sheet.paste(scaled.crop((0, 0, width - 4, height)), (x, y + caption))
        draw.text((x + 2, y + 1), name, fill=255)
    sheet.save(pictures / "sheet.png")


def effects_over_music(recording, tune, window=0.1, heard=-45):
    """Prints where the tune starts and loops, and each burst of effects against the music under it."""
    opening = tune[: 2 * RATE]
    audible = np.flatnonzero(np.abs(recording).max(axis=1) > 10 ** (heard / 20))
    start, volume = lag(recording, opening, audible[0] if len(audible) else 0)
    print(f"the tune starts at {start / RATE:.3f}s at volume {volume:.3f}")
    music = np.zeros_like(recording)
    for loop_start in range(start, len(recording), len(tune)):
        if loop_start > start and loop_start + len(opening) <= len(recording):
            found, _ = lag(recording, opening, loop_start)
            print(f"it loops at {found / RATE:.3f}s, {found - loop_start} samples after the tune's end")
        played = tune[: len(recording) - loop_start]
        music[loop_start : loop_start + len(played)] = volume * played
    span = round(window * RATE)
    count = len(recording) // span

    def level(rows):
        power = (rows[: count * span].reshape(count, span, rows.shape[1]) ** 2).mean(axis=(1, 2))
        return 20 * np.log10(np.sqrt(power) + 1e-9)

    effects, under = level(recording - music), level(music)
    index, margins = 0, []
    while index < count:
        if effects[index] <= heard:
            index += 1
            continue
        end = index
        while end < count and effects[end] > heard:
            end += 1
        loudest, bed = effects[index:end].max(), under[index:end].mean()
        margins.append(loudest - bed)
        where = f"{index * window:7.1f}s {(end - index) * window:4.1f}s"
        print(f"{where} effects {loudest:6.1f} music {bed:6.1f} above {loudest - bed:5.1f}")
        index = end
    if margins:
        print(f"effects above the music: least {min(margins):.1f}, median {np.median(margins):.1f} dB")


def spectrogram(mono, path, height=256):
    """A picture of the sound: time to the right, pitch up on a scale of octaves, 60 dB from black to white."""
    from PIL import Image

    size = 2048
    frames = np.lib.stride_tricks.sliding_window_view(np.pad(mono, size), size)[::HOP] * np.hanning(size)
    power = 20 * np.log10(np.abs(np.fft.rfft(frames)) + 1e-9)
    bins = np.geomspace(40, 16000, height) / RATE * size
    rows = np.array([power[:, int(b)] for b in bins[::-1]])
    shade = np.clip((rows - rows.max() + 60) / 60, 0, 1)
    Image.fromarray((shade * 255).astype(np.uint8)).resize((max(shade.shape[1], 64), height)).save(path)


def report(name, rows, pictures, loops=True):
    values = facts(rows)
    line = "{:<22} {seconds:6.2f}s onset {onset:5.3f} peak {peak:6.1f} clip {clipped:3d} loud {loudness:6.1f}"
    line = line.format(name, **values) + f" bright {values['bright']:6.0f} Hz"
    if loops and values["seconds"] >= SHORTEST_TUNE:
        jump, before, after = seam(rows)
        line += f"  seam jump x{jump:.2f} level {before:.1f} -> {after:.1f}"
        line += f" (quietest twentieth {quiet_level(rows):.1f})"
    print(line)
    if pictures:
        spectrogram(rows.mean(axis=1), pictures / f"{name}.png")
    return values


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", type=Path, nargs="?")
    parser.add_argument("--pictures", type=Path, help="a spectrogram of each, and a sheet of the effects")
    parser.add_argument("--only", nargs="*")
    parser.add_argument("--recording", type=Path)
    parser.add_argument("--music", type=Path, help="the tune that the recording plays")
    arguments = parser.parse_args()
    if arguments.pictures:
        arguments.pictures.mkdir(parents=True, exist_ok=True)
    if arguments.recording:
        rows = np.fromfile(arguments.recording, "<i2").reshape(-1, 2).astype(float) / 32768
        report(arguments.recording.stem, rows, arguments.pictures, loops=False)
        if arguments.music:
            effects_over_music(rows, decoded(arguments.music))
        return
    levels, effects = [], []
    for path in sorted(arguments.folder.glob("*.mp3")):
        if not arguments.only or path.stem in arguments.only:
            values = report(path.stem, decoded(path), arguments.pictures)
            levels.append(values["loudness"])
            effects += [path.stem] if values["seconds"] < SHORTEST_TUNE else []
    print(f"loudness {min(levels):.1f} to {max(levels):.1f}, spread {np.std(levels):.1f} dB")
    if arguments.pictures and effects:
        contact_sheet(arguments.pictures, effects)


if __name__ == "__main__":
    main()
