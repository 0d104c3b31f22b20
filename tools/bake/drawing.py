"""SVG sources: their template vocabulary, and the rendering of their elements to images."""
import math
import re
from xml.etree import ElementTree

import cairo
import gi
from PIL import Image

from . import shapes
from .colors import Palette
from .images import DENSITY, MOST_DENSE
from .job import BakeError, digest
from .templates import expand, quote_line

gi.require_version("Rsvg", "2.0")
from gi.repository import Rsvg  # noqa: E402 (the version must be chosen first)

MACROS = "art/shared/macros.svg"
_PAINT = re.compile(r'\b(fill|stroke|stop-color|flood-color|color)="([^"]*)"')
_REFERENCE = re.compile(r'(?:url\(|href=")#([^)"]+)')
_DEFAULTS = 'stroke-linejoin="round" stroke-linecap="round" font-family="Noto Sans CJK SC" font-weight="bold"'
_INK_MARGIN = 24  # A blur reaches beyond the geometry that can be measured.


def numbers(text):
    return [float(value) for value in text.replace(",", " ").split()]


def _defined(tag, attributes, body):
    """A definition named after its contents, and the reference to it."""
    name = tag + digest(f"{attributes}{body}".encode())
    return f'<{tag} id="{name}" {attributes}>{body}</{tag}>', f"url(#{name})"


def _at(drawing, x=0, y=0, scale=1, turn=0):
    scale = " ".join(map(str, scale)) if isinstance(scale, (list, tuple)) else scale
    return f'<g transform="translate({x} {y}) rotate({turn}) scale({scale})">{drawing}</g>'


def _clip(drawing, path):
    definition, reference = _defined("clipPath", "", f'<path d="{path}"/>')
    return f'{definition}<g clip-path="{reference}">{drawing}</g>'


def _filtered(drawing, primitives):
    region = 'x="-1" y="-1" width="3" height="3" color-interpolation-filters="sRGB"'
    definition, reference = _defined("filter", region, primitives)
    return f'{definition}<g filter="{reference}">{drawing}</g>'


def _outline(drawing, color="white", width=3):
    """Surrounds a whole drawing: its blurred silhouette, made solid again."""
    return _filtered(
        drawing,
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{width * 0.62}"/><feComponentTransfer result="grown">'
        f'<feFuncA type="linear" slope="14" intercept="-.3"/></feComponentTransfer><feFlood flood-color="{color}"/>'
        '<feComposite in2="grown" operator="in"/><feComposite in="SourceGraphic"/>',
    )


_FILTERS = {
    "at": _at,
    "clip": _clip,
    "outline": _outline,
    "mirror": lambda drawing, x=0: f"{drawing}{_at(drawing, 2 * x, 0, (-1, 1))}",
    "around": lambda drawing, count: "".join(_at(drawing, turn=360 * step / count) for step in range(count)),
    "fade": lambda drawing, opacity: f'<g opacity="{opacity}">{drawing}</g>',
    "blur": lambda drawing, radius: _filtered(drawing, f'<feGaussianBlur stdDeviation="{radius}"/>'),
    "grey": lambda drawing: _filtered(drawing, '<feColorMatrix type="saturate" values="0"/>'),
}


def _text_width(text, size):
    return size * sum(1 if ord(character) > 0x2000 else 0.62 for character in str(text))


def _rectangle(x, y, width, height):
    rectangle = Rsvg.Rectangle()
    rectangle.x, rectangle.y, rectangle.width, rectangle.height = x, y, width, height
    return rectangle


class Drawing:
    """An SVG source after Jinja. It needs no root element; `root` holds its top-level elements."""

    def __init__(self, job, path=None):
        self._palette = Palette(job)
        functions = {name: getattr(shapes, name) for name in "oval rect poly blob star ngon bounds lit_spot".split()}
        functions.update(mix=self._palette.mix, text_width=_text_width)
        text = f"<g>{expand(job, job.content / (path or job.source), [MACROS], functions, _FILTERS)}</g>"
        try:
            self.root = ElementTree.fromstring(text)
        except ElementTree.ParseError as error:
            raise BakeError(f"{str(error).partition(':')[0]} {quote_line(text, *error.position)}") from None
        self._by_id = {element.get("id"): element for element in self.root.iter() if "id" in element.attrib}

    def render(self, elements, size, view, density=DENSITY):
        """The region `view` (x, y, width, height) of some elements, fitted to `size` design units."""
        return self._rasterize(self._markup(elements), size, view, density)

    def render_trimmed(self, elements, density=DENSITY):
        """Some elements, cut to whole design units around their ink: the image and its top left corner."""
        markup = self._markup(elements)
        _, ink, _ = self._load(markup, (1, 1), (0, 0, 1, 1)).get_geometry_for_layer(None, _rectangle(0, 0, 1, 1))
        margin = _INK_MARGIN if "filter" in markup else 3
        left, top = math.floor(ink.x) - margin, math.floor(ink.y) - margin
        size = math.ceil(ink.width) + 2 * margin, math.ceil(ink.height) + 2 * margin
        image = self._rasterize(markup, size, (left, top, *size), density)
        inked = image.getchannel("A").getbbox()
        if not inked:
            raise BakeError("nothing is drawn")
        # One clear unit all round keeps the edges smooth when the picture is turned.
        box = [edge // density - 1 for edge in inked[:2]] + [-(-edge // density) + 1 for edge in inked[2:]]
        return image.crop([edge * density for edge in box]), (left + box[0], top + box[1])

    def _markup(self, elements):
        """The elements as text, with their paints resolved and just the definitions that they use."""
        body = "".join(ElementTree.tostring(element, encoding="unicode") for element in elements)
        known = {inner.get("id") for element in elements for inner in element.iter()}
        definitions = []
        wanted = _REFERENCE.findall(body)
        for name in wanted:
            if name not in known:
                if name not in self._by_id:
                    raise BakeError(f"nothing has the id {name!r}")
                known.add(name)
                definitions.append(ElementTree.tostring(self._by_id[name], encoding="unicode"))
                wanted += _REFERENCE.findall(definitions[-1])
        gradients = {}

        def resolve(match):
            value, gradient = self._palette.paint(match[2])
            gradients[value] = gradient or ""
            return f'{match[1]}="{value}"'

        markup = _PAINT.sub(resolve, f"<defs>{''.join(definitions)}</defs>{body}")
        return f"<defs>{''.join(gradients.values())}</defs>{markup}"

    @staticmethod
    def _load(markup, size, view):
        frame = f'width="{size[0]}" height="{size[1]}" viewBox="{" ".join(map(str, view))}"'
        return Rsvg.Handle.new_from_data(
            f'<svg xmlns="http://www.w3.org/2000/svg" {frame} {_DEFAULTS}>{markup}</svg>'.encode()
        )

    def _rasterize(self, markup, size, view, density=DENSITY):
        pixels = [round(length * density) for length in size]
        surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, *pixels)
        self._load(markup, size, view).render_document(cairo.Context(surface), _rectangle(0, 0, *pixels))
        surface.flush()
        return Image.frombytes("RGBA", pixels, bytes(surface.get_data()), "raw", "BGRa", surface.get_stride())

    @staticmethod
    def density(element):
        """The pixels per design unit that a <picture> or a <sheet> asks for."""
        density = element.get("density", str(DENSITY))
        if not density.isdigit() or not DENSITY <= int(density) <= MOST_DENSE:
            raise BakeError(f"{element.get('name')}: the density {density!r} is not a whole {DENSITY} to {MOST_DENSE}")
        return int(density)

    def picture(self, element, density=DENSITY):
        """Renders a <picture> (origin at the top left) or a <sprite> (origin at the centre)."""
        try:
            if "size" not in element.attrib:
                return self.render_trimmed(element, density)[0]
            width, height = (numbers(element.get("size")) * 2)[:2]
            corner = (-width / 2, -height / 2) if element.tag == "sprite" else (0, 0)
            view = numbers(element.get("view", "")) or (*corner, width, height)
            return self.render(element, (width, height), view, density)
        except BakeError as error:
            raise BakeError(f"{element.get('name')}: {error}") from None
