"""Layouts from YAML; see docs/formats/layouts.md."""
import re

from ..colors import Palette
from ..job import BakeError, check_keys

_FOLDER = "Scenes"
_KIT = "layouts/shared/kit.yaml"
_PARAMETER = re.compile(r"\$\{?(\w+)\}?")
# The points of a parent that a widget can be placed from, as shares of its size.
_PLACES = {
    "top_left": [0, 1], "top": [0.5, 1], "top_right": [1, 1],
    "left": [0, 0.5], "centre": [0.5, 0.5], "right": [1, 0.5],
    "bottom_left": [0, 0], "bottom": [0.5, 0], "bottom_right": [1, 0],
}  # fmt: skip
_POSITIONS = {"at", *_PLACES}
_EXTENTS = {"size", "margin"}
_COMMON = {*_POSITIONS, *_EXTENTS, "children"} | set(
    "anchor z tag scale rotation opacity color visible touch drag cascade".split()
)
_PICTURE = {"picture", "slice", "flip"}
_KINDS = {
    "panel": {"clip", "fill"},
    "scroll": {"fill", "inner", "bounce"},
    "image": _PICTURE,
    "button": _PICTURE,
    "bar": {*_PICTURE, "percent"},
    "label": {"text", "font", "align", "valign", "outline", "outline_width"},
    "digits": {"text", "picture", "glyphs"},
}
_EASE_RATES = {"linear": 1, "in": 2, "out": 0.5}


def _number(value):
    if isinstance(value, bool) or not isinstance(value, (int, float)):
        raise BakeError(f"expected a number, found {value!r}")
    return value


def _flag(value):
    if not isinstance(value, bool):
        raise BakeError(f"expected true or false, found {value!r}")
    return value


def _numbers(value, count=2):
    """A list of numbers; a shorter one is repeated to fill it."""
    values = value if isinstance(value, list) else [value]
    if not values or count % len(values):
        raise BakeError(f"expected {count} numbers, found {value!r}")
    return [_number(item) for item in values] * (count // len(values))


def _choice(value, choices):
    if value not in choices:
        raise BakeError(f"expected one of {', '.join(choices)}, found {value!r}")
    return list(choices).index(value)


def _substitute(value, arguments):
    """Replaces each `$name` in a component's body."""
    if isinstance(value, dict):
        return {key: _substitute(item, arguments) for key, item in value.items()}
    if isinstance(value, list):
        return [_substitute(item, arguments) for item in value]
    if not isinstance(value, str):
        return value
    if whole := _PARAMETER.fullmatch(value):
        return arguments[whole[1]]
    return _PARAMETER.sub(lambda match: str(arguments[match[1]]), value)


def _override(base, own):
    """A component's keys under those of its user, whose children come after the component's."""
    for alternatives in (_POSITIONS, _EXTENTS):
        if alternatives & own.keys():
            base = {key: value for key, value in base.items() if key not in alternatives}
    return {**base, **own, "children": base.get("children", []) + (own.get("children") or [])}


class _Baker:
    """Turns the widgets of one source into those that the engine reads."""

    def __init__(self, job, components):
        self._job = job
        self._components = components
        self._palette = Palette(job)
        self.names = set()
        self._readers = {
            **dict.fromkeys("z tag rotation opacity inner percent font outline_width glyphs".split(), _number),
            **dict.fromkeys("visible touch drag cascade clip bounce flip".split(), _flag),
            **dict.fromkeys("at size margin scale".split(), _numbers),
            **dict.fromkeys("color fill outline".split(), self._color),
            "anchor": lambda value: _PLACES[value] if isinstance(value, str) else _numbers(value),
            "slice": lambda value: _numbers(value, 4),
            "align": lambda value: _choice(value, ("left", "centre", "right")),
            "valign": lambda value: _choice(value, ("top", "centre", "bottom")),
            "text": str,
            "picture": self._picture,
            "children": lambda entries: [self.widget(entry) for entry in entries],
        }

    def _color(self, text):
        return [round(channel * 255) for channel in self._palette.rgba(text)]

    def _picture(self, name):
        file = name.removesuffix(".png") + ".png"
        self._job.need(file)
        return file

    def _expand(self, entry):
        """The kind, name and keys of a widget, with its components unfolded."""
        if not isinstance(entry, dict) or not entry:
            raise BakeError(f"expected a widget, found {entry!r}")
        (kind, name), *rest = entry.items()
        own = dict(rest)
        if kind in _KINDS:
            return kind, name, own
        if kind not in self._components:
            raise BakeError(f"{kind!r} is neither a kind of widget nor a component")
        body = dict(self._components[kind])
        arguments = {key: own.pop(key, default) for key, default in body.pop("with", {}).items()}
        base_kind, base_name, base = self._expand(_substitute(body, arguments))
        return base_kind, base_name if name is None else name, _override(base, own)

    def keys(self, keys):
        """The baked form of a widget's keys; one without a value is left out."""
        baked = {}
        for key, value in keys.items():
            if value is None or value == []:
                continue
            if key in _PLACES:
                baked.update({"from": _PLACES[key], "at": _numbers(value)})
            else:
                baked[key] = self._readers[key](value)
        return baked

    def widget(self, entry):
        kind, name, keys = self._expand(entry)
        try:
            check_keys(keys, _COMMON | _KINDS[kind], kind)
            if len(_POSITIONS & keys.keys()) > 1:
                raise BakeError("it is placed twice")
            if not _POSITIONS & keys.keys():
                keys["centre"] = 0
            if kind in ("panel", "scroll") and not _EXTENTS & keys.keys():
                keys["margin"] = 0
            baked = {"kind": kind, **self.keys(keys)}
        except BakeError as error:
            raise BakeError(f"{name or next(iter(entry))}: {error}") from None
        if name is not None:
            baked["name"] = str(name)
            self.names.add(str(name))
        return baked


def _poses(poses):
    """Each pose keeps the values of the one before it, save for its easing."""
    baked, last = [], {}
    for pose in poses:
        check_keys(pose, {"time", "ease", "offset", "scale", "rotation", "opacity"}, "pose")
        ease = pose.pop("ease", "linear")
        _choice(ease, _EASE_RATES)
        last = {**last, **{key: (_numbers if key == "offset" else _number)(value) for key, value in pose.items()}}
        baked.append({**last, "ease": _EASE_RATES[ease]})
    return baked


def _tracks(actions, names):
    for action, widgets in actions.items():
        check_keys(widgets, names, f"action {action}")
        for widget, poses in widgets.items():
            yield {"action": action, "widget": widget, "poses": _poses(poses)}


def bake(job):
    source = job.yaml()
    check_keys(source, {"file", "use", "components", "actions", "size", "touch", "clip", "fill", "children"}, "layout")
    file, actions = source.pop("file", f"{job.name}.json"), source.pop("actions", {})
    components = {}
    for path in [_KIT, *(f"layouts/shared/{name}.yaml" for name in source.pop("use", []))]:
        components.update(job.yaml(path))
    baker = _Baker(job, {**components, **source.pop("components", {})})
    root = baker.keys({"touch": True, **source})
    job.write_json(f"{_FOLDER}/{file}", {**root, "tracks": list(_tracks(actions, baker.names))})
