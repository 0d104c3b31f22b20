"""Particle systems from YAML; see docs/formats/particles.md."""
import plistlib

from ..colors import Palette
from ..drawing import Drawing
from ..images import png
from ..job import BakeError, check_keys

_FOLDER = "Particle"
_SHAPES = "particles/shared/shapes.svg"
_DEFAULTS = {
    "picture": "glow",
    "count": 20,
    "duration": 0,
    "life": 0.6,
    "area": [0, 0],
    "radius": 0,
    "angle": "0..360",
    "speed": 0,
    "gravity": 0,
    "radial": 0,
    "tangential": 0,
    "drag": 0,
    "size": 24,
    "end_size": None,
    "rot": 0,
    "spin": 0,
    "align": False,
    "color": "white",
    "end_color": None,
    "fade": [0, 0.4],
    "add": False,
    "follow": False,
}
# Source key -> the file's key, for the values that each particle draws from a range.
_RANGES = {
    "life": "life",
    "radius": "radius",
    "angle": "angle",
    "speed": "speed",
    "size": "startSize",
    "end_size": "endSize",
    "rot": "rotation",
    "spin": "spin",
}


def _mean_and_variance(value):
    low, _, high = str(value).partition("..")
    low, high = float(low), float(high or low)
    return (low + high) / 2, abs(high - low) / 2


def _colors(palette, text):
    return [" ".join(f"{channel:.3f}" for channel in palette.rgba(color)) for color in text.split()]


def _describe(name, entry, palette):
    gravity = entry["gravity"] if isinstance(entry["gravity"], list) else [0, entry["gravity"]]
    reals = {
        "duration": -1 if entry["duration"] == "forever" else entry["duration"],
        "areaWidth": entry["area"][0],
        "areaHeight": entry["area"][1],
        "gravityX": gravity[0],
        "gravityY": -gravity[1],
        "radialAcceleration": entry["radial"],
        "tangentialAcceleration": entry["tangential"],
        "drag": entry["drag"],
        "fadeIn": entry["fade"][0],
        "fadeOut": entry["fade"][1],
    }
    for key, stored in _RANGES.items():
        if entry[key] is not None:
            reals[stored], reals[f"{stored}Variance"] = _mean_and_variance(entry[key])
    return {
        **{key: float(value) for key, value in reals.items()},
        "texture": f"{name}.png",
        "count": int(entry["count"]),
        "startColors": _colors(palette, entry["color"]),
        "endColors": _colors(palette, entry["end_color"] or entry["color"]),
        "aligned": bool(entry["align"]),
        "additive": bool(entry["add"]),
        "followsEmitter": bool(entry["follow"]),
    }


def _sprites(job):
    """Name -> drawing and element, for the shared shapes and those drawn beside the source."""
    drawings = [Drawing(job, path) for path in (_SHAPES, job.source.with_suffix(".svg")) if job.depend(path)]
    return {element.get("name"): (drawing, element) for drawing in drawings for element in drawing.root}


def bake(job):
    palette, sprites, entries = Palette(job), _sprites(job), job.yaml()
    for name, entry in entries.items():
        check_keys(entry, {*_DEFAULTS, "like"}, name)
        entry = entries[name] = {**(entries[entry["like"]] if "like" in entry else _DEFAULTS), **entry}
        if entry["picture"] not in sprites:
            raise BakeError(f"{name}: no picture {entry['picture']!r}")
        drawing, element = sprites[entry["picture"]]
        job.write(f"{_FOLDER}/{name}.png", png(drawing.picture(element)))
        job.write(f"{_FOLDER}/{name}.plist", plistlib.dumps(_describe(name, entry, palette)))
