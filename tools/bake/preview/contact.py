"""Lays captioned previews out on one picture."""
import fnmatch
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from ..build import find_sources, run_job
from ..images import DENSITY
from ..job import BakeError
from .armature import Armature
from .package import Package
from .particles import Particles
from .stage import film

_WIDTH = 1600
_GAP = 6
_CAPTION = 15


def _matches(name, patterns):
    return not patterns or any(fnmatch.fnmatchcase(name.removesuffix(".png"), p.removesuffix(".png")) for p in patterns)


def _picture_rows(package, names, patterns, options):
    pictures = {name: None for name in names if name.endswith(".png")}
    for name in names:
        if name.endswith(".plist") and (frames := package.frames(name)):
            del pictures[package.plist(name)["texture"]]
            pictures.update(frames)
    row = []
    for name, image in pictures.items():
        if _matches(name, patterns):
            image = image or package.picture(name)
            width, height = (length / DENSITY for length in image.size)
            size = [max(1, round(length * options.scale)) for length in (width, height)]
            row.append((f"{name.removesuffix('.png')} {width:g}x{height:g}", image.resize(size, Image.LANCZOS)))
    return [row] if row else []


def _movement_rows(package, job, patterns, options):
    armature, rows = Armature(package, job.name), []
    for name, movement in armature.movements.items():
        if _matches(name, patterns):
            frames = np.linspace(0, movement["frames"], options.frames, endpoint=not movement["loop"])
            moments = [armature.quads(name, frame) for frame in frames]
            captions = [f"{frame / movement['frames']:.2f}" for frame in frames]
            captions[0] = f"{name} ({movement['frames']} frames)"
            rows.append(list(zip(captions, film(moments, options.scale, options.background, armature.box))))
    return rows


def _particle_rows(package, job, patterns, options):
    rows = []
    for path in map(Path, job.outputs):
        if path.suffix == ".plist" and _matches(path.stem, patterns):
            particles = Particles(package, path.name)
            times = np.linspace(0, particles.seconds, options.frames + 2)[1:-1]
            captions = [path.stem] + [f"{time:.2f} s" for time in times[1:]]
            rows.append(list(zip(captions, film(list(map(particles.quads, times)), options.scale, options.background))))
    return rows


def _lay_out(rows, background):
    """Each row of (caption, image) starts a line and wraps as it must."""
    font = ImageFont.truetype("NotoSansCJK-Regular.ttc", 11)
    placed, bottom, right = [], 0, 0
    for row in rows:
        x, y = _GAP, bottom
        for caption, image in row:
            width = max(image.width, round(font.getlength(caption)))
            if x > _GAP and x + width > _WIDTH:
                x, y = _GAP, bottom
            placed.append((x, y, caption, image))
            x += width + _GAP
            bottom, right = max(bottom, y + _CAPTION + image.height + _GAP), max(right, x)
    sheet = Image.new("RGB", (right, bottom), "#22243a")
    pen = ImageDraw.Draw(sheet)
    for x, y, caption, image in placed:
        pen.text((x, y - 1), caption, "#dde", font)
        sheet.paste(background, (x, y + _CAPTION, x + image.width, y + _CAPTION + image.height))
        sheet.paste(image, (x, y + _CAPTION), image)
    return sheet


def show(settings, options):
    """Draws the sources among `options.names`, narrowed by the patterns there; without a source, baked pictures."""
    sources, jobs, patterns = find_sources(settings.content), [], []
    for name in options.names:
        path = Path(name).resolve()
        path = path if path in sources else path.with_suffix(".yaml")
        if path in sources:
            jobs.append(run_job(sources[path], path, settings))
        else:
            patterns.append(name)
    package = Package(settings, jobs)
    loose = [Path(path).name for job in jobs if job.kind == "pictures" for path in job.outputs]
    rows = _picture_rows(package, loose if jobs else package.baked, patterns, options)
    for job in jobs:
        if job.kind == "armatures":
            rows += _movement_rows(package, job, patterns, options)
        elif job.kind == "particles":
            rows += _particle_rows(package, job, patterns, options)
    if not rows:
        raise BakeError("nothing to show")
    options.output.parent.mkdir(parents=True, exist_ok=True)
    _lay_out(rows, options.background).save(options.output, compress_level=1)
    print(options.output)
