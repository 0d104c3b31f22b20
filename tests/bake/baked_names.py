"""Checks the packaged data against the names that the game's code spells out.

Every file that the code names, every widget that it looks for in a layout, and every movement, bone and frame
event that it asks an armature for by a written name must have been baked; a name built from a number must match
at least one baked name. No baked file may be an empty stand-in: every file has bytes and every picture has ink,
but for the one blank picture that the code shows on purpose.

    baked_names.py DATA [SOURCES]     # SOURCES defaults to the repository's Classes folder
"""
import json
import plistlib
import re
import sys
import unittest
from pathlib import Path

from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
BLANK_PICTURES = {"NULL.png"}

# A name after a `+` ends a name built at run time.
FILE_NAME = re.compile(r'(\+\s*)?"([A-Za-z0-9_{}%:-]+\.(?:png|plist|ExportJson|json|mp3|map))"')
# The engine takes an armature's sheets from the armature itself, and ignores the two that the call names.
IGNORED_SHEETS = re.compile(r'addFile\(\s*"[^"]*"\s*,\s*"[^"]*"\s*,')
PLACEHOLDER = re.compile(r"\{[^}]*\}|%[0-9]*[ds]")
MOVEMENT = re.compile(r'\b(?:play|perform|loop)\("([^"]+)"')
EVENT = re.compile(r'\b(?:onFrame|cue)\("([^"]+)"')
# A widget is asked for by its name, or by a name that a number completes.
WIDGET = re.compile(
    r'(?:->|\.)(?:find(?:<[^<>]*>)?|setTextOf|setVisibleOf|setPictureOf|widgetOf)\((?:Lang::format\()?"([^"]+)"'
)
BONE = re.compile(r'\b(?:getBone\(|show(?:On|In)Bone\([^,]+,)\s*"([^"]+)"')


def name_pattern(written):
    """A written name as a pattern, with each placeholder standing for some characters; None if it has no fixed part."""
    parts = PLACEHOLDER.split(written)
    if not "".join(parts).removesuffix(Path(written).suffix):
        return None
    return re.compile(".+?".join(map(re.escape, parts)) + r"\Z")


def code_names(sources, pattern):
    """(written name, where) for each match of the pattern's last group in the C++ files."""
    for path in sorted(sources.rglob("*.[ch]*")):
        for number, text in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            for found in pattern.finditer(IGNORED_SHEETS.sub("addFile(", text)):
                built = found.re.groups > 1 and found.group(1)
                where = f"{path.relative_to(sources.parent)}:{number}"
                yield ("{}" if built else "") + found.group(found.re.groups), where


class PackagedData:
    def __init__(self, data):
        self.files = {path.name: path for path in data.rglob("*") if path.is_file()}
        self.frames = set()
        for name, path in self.files.items():
            if name.endswith(".plist") and not name.startswith("GameData"):
                with path.open("rb") as file:
                    self.frames.update(plistlib.load(file).get("frames", {}))
        self.movements, self.bones, self.events, self.widgets = set(), set(), set(), set()
        for name, path in self.files.items():
            if name.endswith(".ExportJson"):
                armature = json.loads(path.read_text(encoding="utf-8"))
                for movement in armature.get("movements", []):
                    self.movements.add(movement["name"])
                    self.events.update(event["name"] for event in movement["events"])
                self.bones.update(bone["name"] for bone in armature.get("bones", []))
            if name.endswith((".json", ".ExportJson")) and path.read_bytes()[:1] == b"{":
                self.add_widgets(json.loads(path.read_text(encoding="utf-8")))

    def add_widgets(self, widget):
        if "name" in widget and "kind" in widget:
            self.widgets.add(widget["name"])
        for child in widget.get("children", []):
            self.add_widgets(child)

    def has_widget(self, written):
        pattern = name_pattern(written)
        return pattern is None or any(pattern.match(name) for name in self.widgets)

    def has(self, written):
        if not PLACEHOLDER.search(written):
            return written in self.files or written in self.frames
        pattern = name_pattern(written)
        return pattern is None or any(pattern.match(name) for name in (*self.files, *self.frames))


class BakedNamesTest(unittest.TestCase):
    data = ROOT / "build/check/data"
    sources = ROOT / "Classes"

    @classmethod
    def setUpClass(cls):
        cls.baked = PackagedData(cls.data)

    def test_every_file_that_the_code_names_is_baked(self):
        names = code_names(self.sources, FILE_NAME)
        missing = [f"{where}: {name}" for name, where in names if not self.baked.has(name)]
        self.assertEqual(missing, [])

    def test_every_movement_and_bone_that_the_code_names_is_in_an_armature(self):
        for pattern, names in ((MOVEMENT, self.baked.movements), (BONE, self.baked.bones)):
            with self.subTest(pattern.pattern):
                missing = [f"{where}: {name}" for name, where in code_names(self.sources, pattern) if name not in names]
                self.assertEqual(missing, [])

    def test_every_widget_and_frame_event_that_the_code_names_is_baked(self):
        for pattern, has in ((WIDGET, self.baked.has_widget), (EVENT, self.baked.events.__contains__)):
            with self.subTest(pattern.pattern):
                missing = [f"{where}: {name}" for name, where in code_names(self.sources, pattern) if not has(name)]
                self.assertEqual(missing, [])

    def test_no_baked_file_is_an_empty_stand_in(self):
        empty = []
        for name, path in sorted(self.baked.files.items()):
            if path.stat().st_size == 0:
                empty.append(name)
            elif name.endswith(".png") and name not in BLANK_PICTURES:
                with Image.open(path) as picture:
                    alpha = picture.convert("RGBA").getchannel("A")
                    if alpha.getextrema()[1] == 0:
                        empty.append(name)
        self.assertEqual(empty, [])


if __name__ == "__main__":
    BakedNamesTest.data = Path(sys.argv[1])
    if len(sys.argv) > 2:
        BakedNamesTest.sources = Path(sys.argv[2])
    unittest.main(argv=sys.argv[:1])
