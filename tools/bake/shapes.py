"""Path data for the drawing macros. Closed shapes run clockwise, so that joining them gives their union."""
import functools
import math

import numpy as np
from fontTools.pens.basePen import BasePen
from fontTools.svgLib.path import parse_path


def _pair(point):
    return f"{point[0]:.2f} {point[1]:.2f}"


def _points(text):
    values = text.replace(",", " ").split() if isinstance(text, str) else text
    return np.array(values, dtype=float).reshape(-1, 2)


def _clockwise(points):
    following = np.roll(points, -1, axis=0)
    area = np.sum(points[:, 0] * following[:, 1] - points[:, 1] * following[:, 0])
    return points if area >= 0 else points[::-1]


def oval(x, y, rx, ry=None):
    radii = _pair((rx, ry or rx))
    left, right = _pair((x - rx, y)), _pair((x + rx, y))
    return f"M{left}A{radii} 0 0 1 {right}A{radii} 0 0 1 {left}Z"


def rect(x, y, width, height, r=0):
    r = min(r, width / 2, height / 2)
    across, down = width - 2 * r, height - 2 * r
    corner = f"a{_pair((r, r))} 0 0 1 "
    turns = [corner + _pair(to) if r else "" for to in ((r, r), (-r, r), (-r, -r), (r, -r))]
    sides = f"h{across:.2f}", f"v{down:.2f}", f"h{-across:.2f}", f"v{-down:.2f}"
    return f"M{_pair((x + r, y))}" + "".join(side + turn for side, turn in zip(sides, turns)) + "Z"


def poly(points, r=0):
    """A polygon whose corners are rounded over `r` units."""
    corners = _clockwise(_points(points))
    path = ""
    for before, corner, after in zip(np.roll(corners, 1, axis=0), corners, np.roll(corners, -1, axis=0)):
        start, end = (corner + (to - corner) * min(0.5, r / (math.dist(to, corner) or 1)) for to in (before, after))
        path += f"L{_pair(start)}Q{_pair(corner)} {_pair(end)}"
    return f"M{path[1:]}Z"


def blob(points):
    """A smooth closed curve through the points; a point given twice is a corner."""
    knots = _clockwise(_points(points))
    before, after = np.roll(knots, 1, axis=0), np.roll(knots, -1, axis=0)
    is_corner = (knots == before).all(axis=1) | (knots == after).all(axis=1)
    pulls = np.where(is_corner[:, None], 0, (after - before) / 5)
    curves = zip(knots + pulls, np.roll(knots - pulls, -1, axis=0), after)
    return f"M{_pair(knots[0])}" + "".join("C" + " ".join(map(_pair, curve)) for curve in curves) + "Z"


def star(x, y, radius, inner=0.52, points=5, r=None):
    angles = np.arange(2 * points) * math.pi / points
    radii = np.tile([radius, radius * inner], points)
    return poly(np.c_[x + radii * np.sin(angles), y - radii * np.cos(angles)], radius * 0.18 if r is None else r)


def ngon(x, y, radius, sides=6, r=0, turn=0):
    angles = np.arange(sides) * 2 * math.pi / sides + math.radians(turn)
    return poly(np.c_[x + radius * np.sin(angles), y - radius * np.cos(angles)], r)


class _Flattener(BasePen):
    """Collects a path's contours as points."""

    def __init__(self):
        super().__init__(None)
        self.contours = []

    def _moveTo(self, point):
        self.contours.append([point])

    def _lineTo(self, point):
        self.contours[-1].append(point)

    def _curveToOne(self, *controls):
        t = np.linspace(0, 1, 9)[1:, None]
        weights = np.hstack([(1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t**2 * (1 - t), t**3])
        self.contours[-1] += list(weights @ np.array([self._getCurrentPoint(), *controls]))


@functools.cache
def _edges(path):
    pen = _Flattener()
    parse_path(path, pen)
    contours = [np.array(contour, dtype=float) for contour in pen.contours]
    return np.vstack(contours), np.vstack([np.roll(contour, -1, axis=0) for contour in contours])


def bounds(path):
    """x, y, width and height."""
    points, _ = _edges(path)
    return (*points.min(axis=0).tolist(), *np.ptp(points, axis=0).tolist())


@functools.cache
def lit_spot(path):
    """Where a gloss belongs, well inside the shape's upper left: x, y and the shape's half thickness."""
    starts, ends = _edges(path)
    x, y, width, height = bounds(path)
    grid = np.stack(np.meshgrid(np.linspace(x, x + width, 31), np.linspace(y, y + height, 25)), -1).reshape(-1, 2)
    along, offset = ends - starts, grid[:, None] - starts
    share = np.clip((offset * along).sum(-1) / np.maximum((along**2).sum(-1), 1e-9), 0, 1)
    depth = np.linalg.norm(offset - share[..., None] * along, axis=-1).min(axis=1)
    side = along[:, 0] * offset[..., 1] - along[:, 1] * offset[..., 0]
    crossing = (ends[:, 1] > grid[:, 1:]).astype(int) - (starts[:, 1] > grid[:, 1:])
    depth[(crossing * (crossing * side > 0)).sum(axis=1) == 0] = 0
    roomy = grid[depth >= depth.max() * 0.4]
    return (*roomy[np.argmin(roomy @ (1, 1.25))].tolist(), float(depth.max()))
