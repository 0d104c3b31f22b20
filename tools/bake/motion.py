"""Resolves the terse tracks of one bone into the channels that the engine plays."""
import numpy as np

from .curves import Curve, held_keys, linear_keys
from .job import BakeError, check_keys
from .skeleton import BONE_KEYS, HIDDEN, words

TRACK_KEYS = {"x", "y", "dist", "heading", "rot", "scale", "sx", "sy", "opacity", "color", "show", "during", "lag"}
# Channel -> its neutral value, and how far its keys may stray from the true curve.
CHANNELS = {
    "x": (0, 0.1),
    "y": (0, 0.1),
    "rotation": (0, 0.15),
    "scaleX": (1, 0.002),
    "scaleY": (1, 0.002),
    "opacity": (1, 0.008),
    "red": (1, 0.008),
    "green": (1, 0.008),
    "blue": (1, 0.008),
}


def _local_times(layer, times):
    """A layer's own time at each of the movement's times; outside 0 to 1 beyond its window."""
    if layer.get("lag"):
        times = (times - float(layer["lag"])) % 1
    start, end = map(float, words(layer.get("during", [0, 1])))
    if end <= start:
        raise BakeError("`during` must end after it starts")
    return (times - start) / (end - start)


def _sample(layer, key, times, neutral):
    if key not in layer:
        return np.full(len(times), float(neutral))
    curve = Curve(layer[key], neutral)
    return np.array([curve(time) for time in times])


def sample_channels(bone, layers, times, palette):
    """Every channel's values at `times`, in the engine's coordinates (y up)."""
    values = {name: np.full(len(times), float(neutral)) for name, (neutral, _) in CHANNELS.items()}
    values["x"] += bone.at[0]
    values["y"] -= bone.at[1]
    # A movement's opacity replaces that of the rest pose, so that a bone may rest unseen.
    replaced = {"opacity"} if any("opacity" in layer for layer in layers) else set()
    for layer in [{key: value for key, value in bone.rest.items() if key not in replaced}, *layers]:
        check_keys(layer, TRACK_KEYS | BONE_KEYS, "tracks")
        local = np.clip(_local_times(layer, times), 0, 1)
        distance, heading = _sample(layer, "dist", local, 0), np.radians(_sample(layer, "heading", local, 0))
        values["x"] += _sample(layer, "x", local, 0) + distance * np.cos(heading)
        values["y"] -= _sample(layer, "y", local, 0) + distance * np.sin(heading)
        values["rotation"] += _sample(layer, "rot", local, 0)
        scale = _sample(layer, "scale", local, 1)
        values["scaleX"] *= scale * _sample(layer, "sx", local, 1)
        values["scaleY"] *= scale * _sample(layer, "sy", local, 1)
        values["opacity"] *= np.clip(_sample(layer, "opacity", local, 1), 0, 1)
        if "color" in layer:
            curve = Curve(layer["color"], read=lambda text: np.array(palette.rgba(text)))
            for name, column in zip(("red", "green", "blue"), np.array([curve(time) for time in local]).T):
                values[name] *= np.clip(column, 0, 1)
    return values


def _sample_displays(bone, layers, times):
    """The index of the display shown at each time, or -1; displays new to the bone are added to it."""
    shown = np.zeros(len(times), dtype=int)
    for layer in layers:
        if "show" in layer:
            local = _local_times(layer, times)
            curve = Curve(_even_shares(words(layer["show"])), read=str)
            bone.displays += [name for name in dict.fromkeys(curve.values) if name not in (*bone.displays, HIDDEN)]
            names = [curve.held(time) if 0 <= time <= 1 else HIDDEN for time in local]
            shown = np.array([-1 if name == HIDDEN else bone.displays.index(name) for name in names])
    return shown


def _even_shares(keys):
    """Repeats an untimed last display at the end, so that it lasts as long as the others."""
    last = next(key for key in reversed(keys) if not (key[0] == "x" and key[1:].isdigit()))
    return " ".join(keys if "@" in last else [*keys, last])


def resolve_tracks(bone, layers, frames, is_shown, rest, palette):
    """Channel -> keys, for the channels of a bone that leave its rest pose `rest` in a movement."""
    keys = {}
    if layers:
        samples = sample_channels(bone, layers, np.linspace(0, 1, 2 * frames + 1), palette)
        for name, (_, tolerance) in CHANNELS.items():
            if np.abs(samples[name] - rest[name]).max() > 1e-4:
                keys[name] = linear_keys(samples[name], tolerance)
    shown = _sample_displays(bone, layers, np.linspace(0, 1, frames + 1)) if is_shown else np.array([-1])
    if (shown != rest["display"]).any():
        keys["display"] = held_keys(shown.tolist())
    return keys
