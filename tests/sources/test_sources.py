"""Checks of the C++ sources themselves: their format, and that includes point one way."""

import re
import subprocess
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

# A layer may include itself and the layers before it.
LAYERS = [
    ["Rules"],
    ["engine"],
    ["analytics"],
    ["Core", "config"],
    ["Widgets"],
    ["Objects", "Scenes", "Guidance"],
    ["desktop", "jni"],
]
RANK = {folder: rank for rank, folders in enumerate(LAYERS) for folder in folders}

# The application starts the first scene.
EXCEPTIONS = {("Classes/Core/GameApp.cpp", "Scenes/LogoScene.h")}

# Headers that only the matching files may include.
CONFINED = {
    r"SDL|GLES|EGL": r"platform/engine/\w+/backend/|hosts/desktop/",
    r"engine/\w+/backend/": r"platform/engine/|hosts/",
    r"jni\.h": r"hosts/jni/",
    # Each host stands alone.
    r"desktop/": r"hosts/desktop/",
    r"jni/": r"hosts/jni/",
}


def sources(*folders):
    for folder in folders:
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix in (".h", ".cpp"):
                yield path.relative_to(ROOT)


def may_include(source, header):
    if any(re.match(name, header) and not re.match(home, str(source)) for name, home in CONFINED.items()):
        return False
    target = RANK.get(header.split("/")[0])
    if target is None or (str(source), header) in EXCEPTIONS:
        return True
    if source.parts[0] == "platform" and target < RANK["engine"]:
        return False
    return target <= RANK[source.parts[1]]


class Sources(unittest.TestCase):
    def test_includes_point_one_way(self):
        wrong = [
            f"{source} includes {header}"
            for source in sources("platform", "Classes", "hosts")
            for header in re.findall(r'^#include [<"](.+)[>"]', (ROOT / source).read_text("utf-8"), re.M)
            if not may_include(source, header)
        ]
        self.assertFalse(wrong, "\n" + "\n".join(wrong))

    def test_format(self):
        files = sources("platform", "Classes", "hosts", "tests")
        result = subprocess.run(["clang-format", "--dry-run", "--Werror", *files], cwd=ROOT)
        self.assertEqual(result.returncode, 0, "run clang-format -i on the files named above")


if __name__ == "__main__":
    unittest.main()
