"""An impression of a baked particle system, with its emitter at rest."""
import math
import random

import numpy as np

from ..images import DENSITY
from .stage import Quad, transform

_STEP = 1 / 60


class Particles:
    def __init__(self, package, name):
        self._system = system = package.plist(name)
        self._image = package.picture(system["texture"])
        self._chance = random.Random(0)
        longest_life = system["life"] + system["lifeVariance"]
        emitting = system["duration"] if system["duration"] >= 0 else 2 * longest_life
        self.seconds = emitting + (longest_life if system["duration"] >= 0 else 0)
        interval = min(system["life"], emitting) / system["count"]
        born = round(emitting / interval) if interval else system["count"]
        self._flights = [(index * interval, list(self._fly())) for index in range(born)]

    def quads(self, time):
        steps = [(flight, math.floor((time - birth) / _STEP)) for birth, flight in self._flights]
        return [flight[step] for flight, step in steps if 0 <= step < len(flight)]

    def _draw(self, key):
        return self._system[key] + self._system[f"{key}Variance"] * self._chance.uniform(-1, 1)

    def _colors(self):
        index = self._chance.randrange(len(self._system["startColors"]))
        lists = self._system["startColors"], self._system["endColors"]
        return [np.array(colors[index % len(colors)].split(), dtype=float) for colors in lists]

    def _fly(self):
        """One particle's quad at each step of its life. Points are complex numbers."""
        system, (first_color, last_color) = self._system, self._colors()
        life, rotation, spin, first_size = map(self._draw, ("life", "rotation", "spin", "startSize"))
        last_size = self._draw("endSize") if "endSize" in system else first_size
        direction = np.exp(1j * math.radians(self._draw("angle")))
        place = complex(*(system[key] * self._chance.uniform(-0.5, 0.5) for key in ("areaWidth", "areaHeight")))
        place, velocity = place + direction * self._draw("radius"), direction * self._draw("speed")
        for age in np.arange(0, life, _STEP):
            pull = complex(system["radialAcceleration"], system["tangentialAcceleration"]) * place / (abs(place) or 1)
            velocity += (pull + complex(system["gravityX"], system["gravityY"])) * _STEP
            velocity *= math.exp(-system["drag"] * _STEP)
            place += velocity * _STEP
            share = age / life
            tint = first_color + (last_color - first_color) * share
            tint[3] *= min(1, (share + 1e-6) / (system["fadeIn"] or 1e-6), (1 - share) / (system["fadeOut"] or 1e-6))
            scale = (first_size + (last_size - first_size) * share) * DENSITY / self._image.width
            turn = rotation + spin * age - system["aligned"] * np.angle(velocity, deg=True)
            yield Quad(self._image, transform(place.real, place.imag, turn, scale, scale), tint, system["additive"])
