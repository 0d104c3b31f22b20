"""Draws placed pictures as the engine would. Coordinates are the engine's, with y up."""
import math
from dataclasses import dataclass

import numpy as np
from PIL import Image, ImageDraw

from ..images import DENSITY

_MAX_REACH = 500  # design units from the origin


def transform(x=0, y=0, rotation=0, scale_x=1, scale_y=1):
    cosine, sine = math.cos(math.radians(rotation)), math.sin(math.radians(rotation))
    return np.array([[cosine * scale_x, sine * scale_y, x], [-sine * scale_x, cosine * scale_y, y], [0, 0, 1]])


@dataclass
class Quad:
    """A picture centred on the origin of `matrix`."""

    image: Image.Image
    matrix: np.ndarray
    tint: np.ndarray
    additive: bool

    def from_pixels(self):
        width, height = self.image.size
        return self.matrix @ transform(-width / DENSITY / 2, height / DENSITY / 2, 0, 1 / DENSITY, -1 / DENSITY)

    def corners(self):
        width, height = self.image.size
        return self.from_pixels() @ np.array([[0, width, 0, width], [0, 0, height, height], [1, 1, 1, 1]])


def _draw(canvas, quad, view):
    matrix, corners = view @ quad.from_pixels(), (view @ quad.corners())[:2]
    left, top = np.maximum(np.floor(corners.min(axis=1)), 0).astype(int)
    right, bottom = np.minimum(np.ceil(corners.max(axis=1)), canvas.shape[1::-1]).astype(int)
    if right <= left or bottom <= top or abs(np.linalg.det(matrix)) < 1e-6:
        return
    inverse = np.linalg.inv(matrix) @ transform(left, top)
    warped = quad.image.transform((right - left, bottom - top), Image.AFFINE, inverse[:2].ravel(), Image.BILINEAR)
    pixels = np.asarray(warped) * quad.tint
    alpha, region = pixels[..., 3:] / 255, canvas[top:bottom, left:right]
    region[:] = np.minimum(region * (1 if quad.additive else 1 - alpha) + pixels[..., :3] * alpha, 255)


def film(moments, scale, background, box=(0, 0, 0, 0)):
    """One image for each list of quads, all of one region, with the origin and `box` marked."""
    x, y, width, height = box
    marks = [[x, x + width, -8, 8], [y, y + height, -8, 8]]
    points = np.hstack([marks, *(quad.corners()[:2] for quads in moments for quad in quads)])
    low, high = np.maximum(points.min(axis=1) - 2, -_MAX_REACH), np.minimum(points.max(axis=1) + 2, _MAX_REACH)
    view = transform(-low[0] * scale, high[1] * scale, 0, scale, -scale)
    empty = Image.new("RGB", tuple(np.ceil((high - low) * scale).astype(int)), background)
    pen = ImageDraw.Draw(empty, "RGBA")
    for left, top, right, bottom in ((x, y + height, x + width, y), (-5, 0, 5, 0), (0, 5, 0, -5)):
        pen.rectangle([*(view @ (left, top, 1))[:2], *(view @ (right, bottom, 1))[:2]], outline=(255, 255, 255, 70))
    images = []
    for quads in moments:
        canvas = np.array(empty, dtype=float)
        for quad in quads:
            _draw(canvas, quad, view)
        images.append(Image.fromarray(canvas.astype(np.uint8)).convert("RGBA"))
    return images
