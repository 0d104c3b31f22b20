"""The track language of movements ("0 -20@.3/out 0 ~3*2"), and its reduction to linear keys."""
import bisect
import math
import re

import numpy as np

from .job import BakeError


def _bounce(t):
    hops = ((1, 0, 0), (2, 1.5, 0.75), (2.5, 2.25, 0.9375), (math.inf, 2.625, 0.984375))
    return next((2.75 * t - middle) ** 2 + low for end, middle, low in hops if 2.75 * t < end)


EASINGS = {
    "smooth": lambda t: (1 - math.cos(math.pi * t)) / 2,
    "lin": lambda t: t,
    "in": lambda t: t**2,
    "out": lambda t: 1 - (1 - t) ** 2,
    "snap": lambda t: 1 - (1 - t) ** 4,
    "back": lambda t: 1 + 2.70158 * (t - 1) ** 3 + 1.70158 * (t - 1) ** 2,
    "elastic": lambda t: 1 - 2 ** (-9 * t) * math.cos(t * 6.5 * math.pi),
    "bounce": _bounce,
    "step": lambda t: 0,
}
_KEY = re.compile(r"([^@/]+)(?:@([\d.]+))?(?:/([a-z]+))?")
_WAVE = re.compile(r"~(-?[\d.]+)(?:\*([\d.]+))?([+-][\d.]+)?")


def _spread(times):
    """Fills in missing times evenly between those given."""
    times[0] = 0 if times[0] is None else times[0]
    times[-1] = 1 if times[-1] is None else times[-1]
    given = [index for index, time in enumerate(times) if time is not None]
    return np.interp(range(len(times)), given, [times[index] for index in given]).tolist()


class Curve:
    """A value over the time from 0 to 1: eased keys plus sine waves."""

    def __init__(self, text, neutral=0.0, read=float):
        self._waves, self._repeats, keys = [], 1, []
        for word in str(text).split():
            if wave := _WAVE.fullmatch(word):
                self._waves.append((float(wave[1]), float(wave[2] or 1), float(wave[3] or 0)))
            elif re.fullmatch(r"x\d+", word):
                self._repeats = int(word[1:])
            else:
                keys.append(self._read_key(word, read))
        self.values, times, self._easings = zip(*(keys or [(neutral, None, None)]))
        self._times = _spread(list(times))
        if self._times != sorted(self._times) or self._times[-1] > 1:
            raise BakeError(f"the times of {text!r} must rise from 0 to 1")

    @staticmethod
    def _read_key(word, read):
        key = _KEY.fullmatch(word)
        try:
            return read(key[1]), key[2] and float(key[2]), EASINGS[key[3] or "smooth"]
        except (TypeError, ValueError, KeyError):
            raise BakeError(f"cannot read the key {word!r}") from None

    def _locate(self, time):
        """The time within its repeat, and how many keys it has reached."""
        time = time * self._repeats % 1 if time < 1 else 1
        return time, bisect.bisect_right(self._times, time + 1e-9)

    def held(self, time):
        """The value of the last key reached."""
        return self.values[max(0, self._locate(time)[1] - 1)]

    def __call__(self, time):
        waves = sum(size * math.sin(2 * math.pi * (cycles * time - lag)) for size, cycles, lag in self._waves)
        time, reached = self._locate(time)
        if reached in (0, len(self.values)):
            return self.values[max(0, reached - 1)] + waves
        start, end = self._times[reached - 1 : reached + 1]
        share = self._easings[reached]((time - start) / (end - start))
        return self.values[reached - 1] + (self.values[reached] - self.values[reached - 1]) * share + waves


def _thin(values, first, last, tolerance):
    """The frames from `first` to `last` that straight lines need to stay within `tolerance`."""
    errors = np.abs(values[first : last + 1] - np.linspace(values[first], values[last], last - first + 1))
    if errors.max() <= tolerance:
        return sorted({first, last})
    worst = first + int(errors.argmax())
    return _thin(values, first, worst, tolerance) + _thin(values, worst, last, tolerance)[1:]


def linear_keys(samples, tolerance):
    """Keys (frame, value) for values sampled at every half frame. A jump gives two keys on one frame."""
    values, halfway = samples[::2], samples[1::2]
    steps = np.abs(np.diff(values))
    jumps = (steps > 8 * tolerance) & (np.abs(halfway - (values[:-1] + values[1:]) / 2) > 0.4 * steps)
    keys, first = [], 0
    for last in [*np.flatnonzero(jumps).tolist(), len(values) - 1]:
        keys += [(frame, values[frame]) for frame in _thin(values, first, last, tolerance)]
        first = last + 1
        if first < len(values):
            keys.append((first, values[last]))
    return keys if np.ptp(values) > 0 else keys[:1]


def held_keys(values):
    """Keys (frame, value) for values sampled at every frame that change in steps."""
    return [(frame, value) for frame, value in enumerate(values) if frame == 0 or value != values[frame - 1]]
