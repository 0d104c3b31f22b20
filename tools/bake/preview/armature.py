"""Poses a baked armature."""
import bisect
import json

import numpy as np

from .stage import Quad, transform


def _value(track, frame):
    frames, values = track["keys"][::2], track["keys"][1::2]
    if track["channel"] == "display":
        return values[max(0, bisect.bisect_right(frames, frame) - 1)]
    return np.interp(frame, frames, values)


class Armature:
    def __init__(self, package, name):
        self._package = package
        document = json.loads(package.read(f"{name}.ExportJson"))
        self.box = document["box"]
        self.movements = {movement["name"]: movement for movement in document["movements"]}
        self._bones = document["bones"]
        self._frames = {}
        for sheet in document["sheets"]:
            self._frames.update(package.frames(f"{sheet}.plist"))

    def quads(self, movement, frame, matrix=np.identity(3), tint=np.ones(4)):
        """What shows at a frame of a movement, back to front. Particle displays are left out."""
        poses = [dict(bone["pose"]) for bone in self._bones]
        for track in self.movements[movement]["tracks"]:
            poses[track["bone"]][track["channel"]] = _value(track, frame)
        placed, layers = {-1: (matrix, tint)}, []
        for index, (bone, pose) in enumerate(zip(self._bones, poses)):
            matrix, tint = placed[bone["parent"]]
            matrix = matrix @ transform(*(pose[key] for key in ("x", "y", "rotation", "scaleX", "scaleY")))
            tint = tint * [pose[key] for key in ("red", "green", "blue", "opacity")]
            placed[index] = matrix, tint
            if 0 <= pose["display"] < len(bone["displays"]) and tint[3] > 0.01:
                layers.append((bone["z"], self._display(bone, bone["displays"][pose["display"]], frame, matrix, tint)))
        return [quad for _, quads in sorted(layers, key=lambda layer: layer[0]) for quad in quads]

    def _display(self, bone, display, frame, matrix, tint):
        name = display["name"]
        if display["type"] == "particles":
            return []
        if display["type"] == "armature":
            nested = Armature(self._package, name)
            movement = nested.movements[display["movement"]]
            own_frame = frame % movement["frames"] if movement["loop"] else frame
            return nested.quads(movement["name"], own_frame, matrix, tint)
        image = self._frames[name] if display["type"] == "frame" else self._package.picture(name)
        return [Quad(image, matrix @ transform(display.get("x", 0), display.get("y", 0)), tint, bone["additive"])]
