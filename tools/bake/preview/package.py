"""Baked files by their bare names."""
import functools
import io
import plistlib
from pathlib import Path

from PIL import Image

from ..build import Build
from ..images import DENSITY, density_of
from ..job import BakeError


class Package:
    """The outputs of freshly run jobs, in front of the data folder."""

    def __init__(self, settings, jobs):
        self._settings = settings
        self.fresh = {Path(path).name: data for job in jobs for path, data in job.outputs.items()}

    @functools.cached_property
    def baked(self):
        """Name -> path. Asking for it brings the data folder up to date."""
        try:
            Build(self._settings).run()
        except BakeError as error:
            print(error)  # Another source's fault need not stop this preview.
        return {path.name: path for path in sorted(self._settings.data.rglob("*.*"))}

    def read(self, name):
        if name in self.fresh:
            return self.fresh[name]
        if name not in self.baked:
            raise BakeError(f"nothing makes {name!r}")
        return self.baked[name].read_bytes()

    @functools.cache
    def picture(self, name):
        """At the usual density, whatever density it was baked at."""
        data = self.read(name)
        image = Image.open(io.BytesIO(data)).convert("RGBA")
        if (density := density_of(data)) == DENSITY:
            return image
        return image.resize([round(length * DENSITY / density) for length in image.size], Image.LANCZOS)

    def plist(self, name):
        return plistlib.loads(self.read(name))

    @functools.cache
    def frames(self, sheet):
        """Frame name -> image; empty if the property list is not a sheet."""
        description, frames = self.plist(sheet), {}
        for name, place in description.get("frames", {}).items():
            x, y, width, height = (round(float(value) * DENSITY) for value in place.split())
            frames[name] = self.picture(description["texture"]).crop((x, y, x + width, y + height))
        return frames
