"""The colour language of the sources: "blue", "#ff8fc0.shade", "white/.5", "down(red.light, red)"."""
import colorsys
import re

from .job import BakeError, digest

SHADES = ("light", "main", "shade", "line")
PALETTE_FILE = "art/shared/palette.yaml"
_COLOR = re.compile(r"(#[0-9a-fA-F]{6}|#[0-9a-fA-F]{3}|[a-z]+)((?:\.[a-z]+)*)(?:/([\d.]+))?")
_GRADIENTS = {
    "down": ("linearGradient", 'x2="0" y2="1"'),
    "across": ("linearGradient", ""),
    "slant": ("linearGradient", 'y2="1"'),
    "radial": ("radialGradient", ""),
    "sphere": ("radialGradient", 'cx=".38" cy=".3" r=".75"'),
}
# Gradients that any colour has, as in "blue.lit".
_SUFFIXES = {
    "lit": "down({0}.light,{0}@.42,{0}.shade)",
    "ball": "sphere({0}.light,{0}@.5,{0}.shade)",
    "glow": "radial({0},{0}/.55@.35,{0}/.15@.7,{0}/0)",
}


def _from_hex(text):
    digits = text[1:] if len(text) == 7 else "".join(digit * 2 for digit in text[1:])
    return tuple(int(digits[at : at + 2], 16) / 255 for at in (0, 2, 4))


def _to_hex(rgb):
    return "#" + "".join(f"{round(channel * 255):02x}" for channel in rgb)


def _derive(rgb, shade):
    """A shade of any colour. Like the palette's, dark shades drift towards violet and stay rich."""
    hue, lightness, saturation = colorsys.rgb_to_hls(*rgb)
    drift = -1 if hue < 0.2 or hue > 0.72 else 1
    turn, lightness, saturation = {
        "light": (-0.012, lightness + (1 - lightness) * 0.58, saturation),
        "main": (0, lightness, saturation),
        "shade": (0.02, lightness * 0.78, saturation * 0.85),
        "line": (0.035, lightness * 0.3 + 0.08, saturation * 0.8),
    }[shade]
    return colorsys.hls_to_rgb((hue + turn * drift) % 1, lightness, saturation)


class Palette:
    """The named colours, and the reading of colours and gradients."""

    def __init__(self, job):
        rows = job.yaml(PALETTE_FILE)
        self._shades = {name: dict(zip(SHADES, map(_from_hex, row.split()))) for name, row in rows.items()}

    def rgba(self, text):
        """Red, green, blue and alpha from 0 to 1."""
        match = _COLOR.fullmatch(str(text).strip())
        if not match or not (match[1] in self._shades or match[1].startswith("#")):
            raise BakeError(f"unknown colour {text!r}")
        base, shades = match[1], match[2].split(".")[1:]
        if not set(shades) <= set(SHADES):
            raise BakeError(f"unknown shade in {text!r}")
        rgb = _from_hex(base) if base.startswith("#") else self._shades[base][shades.pop(0) if shades else "main"]
        for shade in shades:
            rgb = _derive(rgb, shade)
        return (*rgb, float(match[3] or 1))

    def mix(self, first, second, share=0.5):
        """The colour `share` of the way from `first` to `second`."""
        return _to_hex(a + (b - a) * share for a, b in zip(self.rgba(first)[:3], self.rgba(second)))

    def paint(self, text):
        """The SVG value of a paint, and the definition that it needs (or None)."""
        if text in ("none", "currentColor") or text.startswith(("url(", "rgb", "hsl")):
            return text, None
        base, _, suffix = text.rpartition(".")
        if suffix in _SUFFIXES:
            text = _SUFFIXES[suffix].format(base)
        form, _, stops = text.partition("(")
        if form in _GRADIENTS:
            name = "paint" + digest(text.encode())
            tag, geometry = _GRADIENTS[form]
            return f"url(#{name})", f'<{tag} id="{name}" {geometry}>{self._stops(stops.rstrip(")"))}</{tag}>'
        *rgb, alpha = self.rgba(text)
        if alpha == 1:
            return _to_hex(rgb), None
        return f"rgba({','.join(str(round(channel * 255)) for channel in rgb)},{alpha})", None

    def _stops(self, text):
        stops = text.replace(",", " ").split()
        result = ""
        for index, stop in enumerate(stops):
            color, _, offset = stop.partition("@")
            *rgb, alpha = self.rgba(color)
            offset = offset or index / max(1, len(stops) - 1)
            result += f'<stop offset="{offset}" stop-color="{_to_hex(rgb)}" stop-opacity="{alpha}"/>'
        return result
