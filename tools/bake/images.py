"""Writing pictures and packing them into sheets."""
import io
import plistlib
import struct
import zlib

import numpy as np
from PIL import Image

from .job import BakeError

DENSITY = 2  # pixels per design unit, unless a picture asks for more
# A picture of another density says so in a pHYs chunk of no unit, right after its header: pixels per unit.
MOST_DENSE = 4
_DENSITY_CHUNK = b"pHYs"
_HEADER_END = 33  # the signature and the header chunk
_BORDER = 2 * DENSITY  # Repeated edge pixels around a frame, enough to survive halving the sheet.
_MAX_SIDE = 4096


def png(image, density=DENSITY):
    buffer = io.BytesIO()
    image.save(buffer, "PNG", compress_level=1)
    data = buffer.getvalue()
    if density == DENSITY:
        return data
    body = _DENSITY_CHUNK + struct.pack(">IIB", density, density, 0)
    chunk = struct.pack(">I", len(body) - 4) + body + struct.pack(">I", zlib.crc32(body))
    return data[:_HEADER_END] + chunk + data[_HEADER_END:]


def density_of(data):
    """The pixels per design unit of a baked PNG."""
    chunk = data[_HEADER_END + 4 : _HEADER_END + 17]
    if chunk[:4] != _DENSITY_CHUNK or chunk[12] != 0:
        return DENSITY
    return struct.unpack(">I", chunk[4:8])[0]


def _cell(image):
    """The room that a frame takes, in steps that keep it on whole pixels of the halved sheet."""
    return [-(-length // _BORDER) * _BORDER + 2 * _BORDER for length in image.size]


def _shelve(cells, width):
    """Places cells in rows, tallest first; returns their corners and the size used."""
    corners, shelves, bottom = {}, [], 0
    for name, (cell_width, cell_height) in sorted(cells.items(), key=lambda item: (-item[1][1], item[0])):
        shelf = next((shelf for shelf in shelves if shelf[0] + cell_width <= width), None)
        if shelf is None:
            shelves.append(shelf := [0, bottom])
            bottom += cell_height
        corners[name] = tuple(shelf)
        shelf[0] += cell_width
    return corners, (max(shelf[0] for shelf in shelves), bottom)


def write_sheet(job, folder, name, frames, density=DENSITY):
    """Packs `frames` (name -> image, all of one density) into NAME.png and NAME.plist."""
    cells = {frame: _cell(image) for frame, image in frames.items()}
    packings = [_shelve(cells, width) for width in range(256, _MAX_SIDE + 1, 128)]
    fitting = [packing for packing in packings if max(packing[1]) <= _MAX_SIDE]
    if not fitting:
        raise BakeError(f"the sheet {name!r} does not fit into {_MAX_SIDE} pixels square")
    corners, size = min(fitting, key=lambda packing: packing[1][0] * packing[1][1] + max(packing[1]) ** 2 / 8)
    sheet, places = Image.new("RGBA", size), {}
    for frame, (x, y) in corners.items():
        job.claim(f"frame {frame}")
        extruded = np.pad(np.asarray(frames[frame]), [(_BORDER, _BORDER)] * 2 + [(0, 0)], mode="edge")
        sheet.paste(Image.fromarray(extruded), (x, y))
        places[frame] = " ".join(f"{value / density:g}" for value in (x + _BORDER, y + _BORDER, *frames[frame].size))
    job.write(f"{folder}/{name}.png", png(sheet, density))
    job.write(f"{folder}/{name}.plist", plistlib.dumps({"texture": f"{name}.png", "frames": places}))
