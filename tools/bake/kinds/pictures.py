"""Loose pictures and sheets from SVG; see docs/formats/pictures.md."""
from ..drawing import Drawing
from ..images import png, write_sheet
from ..job import BakeError, check_keys

_PICTURES = "common"
_SHEETS = "Game/SpriteBatch"


def _file_name(element):
    check_keys(element.attrib, {"name", "size", "view", "loose", "density"}, f"<{element.tag}>")
    if element.tag not in ("picture", "sprite") or "name" not in element.attrib:
        raise BakeError(f"found <{element.tag}> where a named <picture> or <sprite> belongs")
    return element.get("name").removesuffix(".png") + ".png"


def _bake_sheet(job, drawing, sheet):
    frames, density = {}, drawing.density(sheet)
    for element in sheet:
        if element.tag == "defs":
            continue
        name = _file_name(element)
        if name in frames:
            raise BakeError(f"the frame {name!r} is drawn twice")
        if "density" in element.attrib:
            raise BakeError(f"the frame {name!r} has the density of its sheet")
        frames[name] = drawing.picture(element, density)
        if "loose" in element.attrib or "loose" in sheet.attrib:
            job.write(f"{_PICTURES}/{name}", png(frames[name], density))
    write_sheet(job, _SHEETS, sheet.attrib["name"], frames, density)


def bake(job):
    drawing = Drawing(job)
    for element in drawing.root:
        if element.tag == "sheet":
            _bake_sheet(job, drawing, element)
        elif element.tag != "defs":
            density = drawing.density(element)
            job.write(f"{_PICTURES}/{_file_name(element)}", png(drawing.picture(element, density), density))
