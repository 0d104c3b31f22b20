"""An armature's bones and parts, gathered from its drawing and its description."""
from dataclasses import dataclass, field
from xml.etree import ElementTree

from .drawing import numbers
from .images import DENSITY
from .job import BakeError, check_keys

BONE_KEYS = {"parent", "at", "z", "add", "show", "only"}
HIDDEN = "-"


@dataclass
class Part:
    """A picture cut from the drawing; `centre` is measured from its pivot."""

    image: object
    centre: tuple
    sheet: str
    density: int = DENSITY

    def edges(self, x, y):
        """Left, top, right and bottom with the pivot at (x, y)."""
        half_width, half_height = (length / self.density / 2 for length in self.image.size)
        x, y = x + self.centre[0], y + self.centre[1]
        return x - half_width, y - half_height, x + half_width, y + half_height


@dataclass
class Bone:
    """A bone at rest, in the sources' coordinates (y down). `at` is measured from the parent's pivot."""

    name: str
    parent: str = None
    at: tuple = (0, 0)
    z: int = 0
    add: bool = False
    only: list = None  # the movements that show it; None for all
    is_own: bool = False  # declared by a movement for itself
    rest: dict = field(default_factory=dict)  # constant tracks
    displays: list = field(default_factory=list)


def words(value):
    """A list of names, given as a list or as one text with blanks."""
    return [str(item) for item in value] if isinstance(value, list) else str(value).split()


class Skeleton:
    """Bones (parents before their children) and parts, by name."""

    def __init__(self, density=DENSITY):
        self.density = density
        self.bones = {"root": Bone("root")}
        self.parts = {}
        self._last_z = 0

    def next_z(self):
        self._last_z += 1
        return self._last_z

    def read_drawing(self, drawing, sheet):
        self._read_children(drawing, drawing.root, self.bones["root"], (0, 0), sheet)

    def _read_children(self, drawing, element, bone, pivot, sheet):
        own = [child for child in element if child.tag not in ("bone", "part", "sheet", "defs")]
        for child in element:
            if child.tag == "sheet":
                self._read_children(drawing, child, bone, pivot, child.attrib["name"])
            elif child.tag == "bone":
                self._read_bone(drawing, child, bone, pivot, sheet)
            elif child.tag == "part":
                check_keys(child.attrib, {"name", "pivot", "transform"}, "<part>")
                origin = numbers(child.get("pivot", "")) or pivot
                self._cut(drawing, child.attrib["name"], child, list(child), origin, sheet)
                if element.tag == "bone":
                    self._show(bone, child.get("name"))
            elif own and child is own[0]:
                self._cut(drawing, bone.name, element, own, pivot, sheet)
                self._show(bone, bone.name)

    def _show(self, bone, part):
        if not bone.displays and not bone.z:
            bone.z = self.next_z()
        bone.displays.append(part)

    def _read_bone(self, drawing, element, parent, parent_pivot, sheet):
        check_keys(element.attrib, {"name", "pivot", "z", "add", "only", "transform"}, "<bone>")
        name = element.attrib["name"]
        if name in self.bones:
            raise BakeError(f"the bone {name!r} is drawn twice")
        pivot = numbers(element.get("pivot", "")) or parent_pivot
        at = pivot[0] - parent_pivot[0], pivot[1] - parent_pivot[1]
        bone = self.bones[name] = Bone(name, parent.name, at, int(element.get("z", 0)), "add" in element.attrib)
        bone.only = element.get("only", "").split() or None
        self._read_children(drawing, element, bone, pivot, sheet)
        bone.z = bone.z or self.next_z()

    def _cut(self, drawing, name, owner, elements, pivot, sheet):
        if name in self.parts:
            raise BakeError(f"the part {name!r} is drawn twice")
        group = ElementTree.Element("g", transform=owner.get("transform", "scale(1)"))
        group.extend(elements)
        try:
            image, corner = drawing.render_trimmed([group], self.density)
        except BakeError as error:
            raise BakeError(f"{name}: {error}") from None
        centre = [corner[axis] + image.size[axis] / self.density / 2 - pivot[axis] for axis in (0, 1)]
        self.parts[name] = Part(image, centre, sheet, self.density)

    def declare(self, name, entry):
        """Makes a bone or changes a drawn one; the keys that are not its own become its rest pose."""
        if name not in self.bones:
            self.bones[name] = Bone(name, "root", z=self.next_z())
        bone = self.bones[name]
        bone.parent = entry.get("parent", bone.parent)
        earlier = list(self.bones)[: list(self.bones).index(name)]
        if bone.parent is not None and bone.parent not in earlier:
            raise BakeError(f"its parent {bone.parent!r} must be declared before it")
        bone.at = entry.get("at", bone.at)
        bone.z = int(entry.get("z", bone.z))
        bone.add = bool(entry.get("add", bone.add))
        bone.only = words(entry["only"]) if "only" in entry else bone.only
        bone.rest = {key: value for key, value in entry.items() if key not in BONE_KEYS}
        if "show" in entry:
            bone.displays = words(entry["show"])
        return bone

    def lineage(self, bone):
        """The bone and its ancestors."""
        return [bone] + (self.lineage(self.bones[bone.parent]) if bone.parent else [])

    def box(self):
        """x, y, width and height around the parts that always show, or else around all parts."""
        edges = [
            self.parts[bone.displays[0]].edges(*(sum(link.at[axis] for link in self.lineage(bone)) for axis in (0, 1)))
            for bone in self.bones.values()
            if bone.displays and bone.displays[0] in self.parts and not any(link.only for link in self.lineage(bone))
        ]
        edges = edges or [part.edges(0, 0) for part in self.parts.values()] or [(0, 0, 0, 0)]
        lefts, tops, rights, bottoms = zip(*edges)
        return min(lefts), min(tops), max(rights) - min(lefts), max(bottoms) - min(tops)
