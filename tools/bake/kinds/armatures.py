"""Armatures from a description and a drawing; see docs/formats/armatures.md."""
import contextlib

import numpy as np

from ..colors import Palette
from ..drawing import Drawing
from ..images import DENSITY, MOST_DENSE, write_sheet
from ..job import BakeError, check_keys
from ..motion import resolve_tracks, sample_channels
from ..skeleton import BONE_KEYS, Skeleton, words

FRAME_RATE = 60
_FOLDER = "Armature"
_MOTIONS = "armatures/shared/motions.yaml"
_MOVEMENT_KEYS = {"time", "frames", "loop", "blend", "events", "hide", "like"}


@contextlib.contextmanager
def _within(place):
    try:
        yield
    except (BakeError, ValueError, TypeError) as error:
        raise BakeError(f"{place}: {error}") from None


def _number(value):
    value = round(float(value), 3)
    return int(value) if value.is_integer() else value


class _Armature:
    def __init__(self, job):
        self._job = job
        self._palette = Palette(job)
        self._source = job.yaml(macros=[_MOTIONS])
        check_keys(self._source, {"drawing", "box", "sheet", "sheets", "density", "bones", "movements"}, "armature")
        self._skeleton = Skeleton(self._density())

    def bake(self):
        self._read_bones()
        box = [float(value) for value in words(self._source.get("box", list(self._skeleton.box())))]
        entries = {str(name): self._inherit(name) for name in self._source["movements"]}
        layers = {name: self._gather_layers(name, entry) for name, entry in entries.items()}
        rests = {name: self._rest_pose(bone, entries) for name, bone in self._skeleton.bones.items()}
        movements = [self._movement(name, entry, layers[name], rests) for name, entry in entries.items()]
        document = {
            "name": self._job.name,
            "sheets": self._write_sheets() + words(self._source.get("sheets", [])),
            "box": [_number(value) for value in (box[0], -box[1] - box[3], box[2], box[3])],
            "bones": [self._bone(bone, rests[name]) for name, bone in self._skeleton.bones.items()],
            "movements": movements,
        }
        self._job.write_json(f"{_FOLDER}/{self._job.name}.ExportJson", document)

    def _read_bones(self):
        path = self._source.get("drawing", self._job.source.with_suffix(".svg"))
        if self._job.depend(path) or "drawing" in self._source:
            with _within("drawing"):
                sheet = self._source.get("sheet", f"{self._job.name}0")
                self._skeleton.read_drawing(Drawing(self._job, path), sheet)
        for name, entry in self._source.get("bones", {}).items():
            with _within(f"bone {name}"):
                self._skeleton.declare(str(name), entry or {})

    def _inherit(self, name):
        entry = self._source["movements"][name]
        return {**self._inherit(entry["like"]), **entry} if "like" in entry else entry

    def _gather_layers(self, movement, entry):
        """Bone name -> its layers of tracks. Declares the bones that are the movement's own."""
        gathered, own_names = {}, {}
        for name, value in entry.items():
            if name in _MOVEMENT_KEYS:
                continue
            with _within(f"movement {movement}, bone {name}"):
                layers = value if isinstance(value, list) else [value or {}]
                traits = {key: layer[key] for layer in layers for key in BONE_KEYS if key in layer}
                if name not in self._lasting_bones():
                    if not traits:
                        raise BakeError("no such bone; a new one needs `show`, `at` or `parent`")
                    own_names[name] = self._declare_own(movement, str(name), traits, own_names)
                elif traits.keys() - {"show"}:
                    raise BakeError("a movement cannot change the parent, place, z or blending of a lasting bone")
                gathered[own_names.get(name, name)] = layers
        return gathered

    def _lasting_bones(self):
        return {name for name, bone in self._skeleton.bones.items() if not bone.is_own}

    def _declare_own(self, movement, name, traits, own_names):
        """The first movement to use a name keeps it plain, which is how the game finds the bone."""
        name = f"{name} ({movement})" if name in self._skeleton.bones else name
        parent = traits.get("parent", "root")
        entry = {**traits, "show": [], "only": [movement], "parent": own_names.get(parent, parent)}
        self._skeleton.declare(name, entry).is_own = True
        return name

    def _rest_pose(self, bone, movements):
        with _within(f"bone {bone.name}"):
            if unknown := set(bone.only or ()) - set(movements):
                raise BakeError(f"no movement {min(unknown)!r}")
            pose = {name: values[0] for name, values in sample_channels(bone, [], np.zeros(1), self._palette).items()}
        return {**pose, "display": 0 if self._is_shown(bone, None, ()) else -1}

    def _is_shown(self, bone, movement, hidden):
        return all(
            link.name not in hidden and (link.only is None or movement in link.only)
            for link in self._skeleton.lineage(bone)
        )

    def _movement(self, name, entry, layers, rests):
        with _within(f"movement {name}"):
            frames = max(1, int(entry.get("frames") or round(entry.get("time", 1) * FRAME_RATE)))
            hidden = words(entry.get("hide", []))
            if unknown := set(hidden) - set(self._skeleton.bones):
                raise BakeError(f"no bone {min(unknown)!r} to hide")
            events = self._events(entry.get("events", {}), frames)
        tracks = []
        for index, bone in enumerate(self._skeleton.bones.values()):
            with _within(f"movement {name}, bone {bone.name}"):
                is_shown = self._is_shown(bone, name, hidden)
                own = layers.get(bone.name, [])
                channels = resolve_tracks(bone, own, frames, is_shown, rests[bone.name], self._palette)
            for channel, keys in channels.items():
                tracks.append({"bone": index, "channel": channel, "keys": [_number(v) for key in keys for v in key]})
        timing = {"frames": frames, "loop": bool(entry.get("loop")), "blend": _number(entry.get("blend", 0))}
        return {"name": name, **timing, "events": events, "tracks": tracks}

    @staticmethod
    def _events(entry, frames):
        timed = [(float(time), str(name)) for name, times in entry.items() for time in words(times)]
        if not all(0 <= time <= 1 for time, _ in timed):
            raise BakeError("an event's time must lie between 0 and 1")
        return [{"frame": round(time * frames), "name": name} for time, name in sorted(timed, key=lambda e: e[0])]

    def _bone(self, bone, rest):
        with _within(f"bone {bone.name}"):
            return {
                "name": bone.name,
                "parent": list(self._skeleton.bones).index(bone.parent) if bone.parent else -1,
                "z": bone.z,
                "additive": bone.add,
                "pose": {channel: _number(value) for channel, value in rest.items()},
                "displays": [self._display(name) for name in bone.displays],
            }

    def _frame_name(self, part):
        return f"{self._job.name}-{part}.png"

    def _display(self, name):
        if name in self._skeleton.parts:
            x, y = self._skeleton.parts[name].centre
            return {"type": "frame", "name": self._frame_name(name), "x": _number(x), "y": _number(-y)}
        if name.endswith(".png"):
            return {"type": "frame" if name.startswith("frame:") else "picture", "name": name.removeprefix("frame:")}
        if name.endswith(".plist"):
            return {"type": "particles", "name": name}
        if ":" in name:
            armature, movement = name.split(":")
            return {"type": "armature", "name": armature, "movement": movement}
        raise BakeError(f"no part {name!r}")

    def _write_sheets(self):
        sheets = {}
        for name, part in self._skeleton.parts.items():
            sheets.setdefault(part.sheet, {})[self._frame_name(name)] = part.image
        for name, frames in sheets.items():
            write_sheet(self._job, _FOLDER, name, frames, self._skeleton.density)
        return list(sheets)

    def _density(self):
        density = self._source.get("density", DENSITY)
        if not isinstance(density, int) or not DENSITY <= density <= MOST_DENSE:
            raise BakeError(f"the density {density!r} is not a whole {DENSITY} to {MOST_DENSE}")
        return density


def bake(job):
    _Armature(job).bake()
