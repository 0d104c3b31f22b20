"""The game's font, cut down to the characters that it may need; see docs/formats/font.md."""
import io

from fontTools import subset
from fontTools.ttLib import TTCollection

from ..facts import common_characters
from ..job import BakeError


def bake(job):
    source = job.yaml()
    faces = TTCollection(source["collection"], lazy=True, recalcBBoxes=False, recalcTimestamp=False)
    font = next((face for face in faces if face["name"].getDebugName(1) == source["family"]), None)
    if font is None:
        raise BakeError(f"{source['collection']} has no family {source['family']!r}")
    # All names are kept, since they hold the font's licence.
    subsetter = subset.Subsetter(subset.Options(layout_features=[], name_IDs=["*"], notdef_outline=True))
    subsetter.populate(text="".join(common_characters()) + job.fact("rare characters"))
    subsetter.subset(font)
    buffer = io.BytesIO()
    font.save(buffer)
    job.write(f"Fonts/{job.name}.otf", buffer.getvalue())
