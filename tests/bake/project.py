"""A small content folder of a test's own, baked by the real bake."""
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))

from bake.build import Build  # noqa: E402
from bake.job import Settings  # noqa: E402


class ProjectTest(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.content, self.data = folder / "content", folder / "data"
        for kind in ("art", "armatures", "particles"):
            shutil.copytree(ROOT / "content" / kind / "shared", self.content / kind / "shared")

    def bake(self, sources=None, key="k"):
        """Writes the sources (None removes one), bakes, and returns how many were baked."""
        for name, text in (sources or {}).items():
            path = self.content / name
            path.parent.mkdir(parents=True, exist_ok=True)
            if text is None:
                path.unlink()
            else:
                path.write_text(text, encoding="utf-8")
        return Build(Settings(self.content, self.data, key)).run()

    def outputs(self):
        return {path.name: path.read_bytes() for path in self.data.rglob("*.*")}
