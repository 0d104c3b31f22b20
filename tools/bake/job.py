"""The baking of one source, with a record of everything that it read and wrote."""
import hashlib
import importlib
import json
from dataclasses import dataclass
from pathlib import Path

from .facts import FACTS


class BakeError(Exception):
    """A fault in a source, worded for its author."""


@dataclass(frozen=True)
class Settings:
    """Where the bake reads and writes, and the key of the wrapped files."""

    content: Path
    data: Path
    key: str


def digest(data):
    return hashlib.blake2b(data, digest_size=12).hexdigest()


def file_digest(path):
    """The digest of a file's bytes, or None if there is no such file."""
    try:
        return digest(Path(path).read_bytes())
    except OSError:
        return None


def check_keys(mapping, known, what):
    """Refuses anything but a mapping with known keys, so that a misspelling never passes silently."""
    if not isinstance(mapping, dict):
        raise BakeError(f"{what}: expected a mapping, found {mapping!r}")
    for key in mapping:
        if key not in known:
            raise BakeError(f"{what}: unknown key {key!r}; known are {', '.join(sorted(known))}")


class Job:
    """What a kind's `bake` works with. A job runs again only when something that it read has changed."""

    def __init__(self, kind, source, settings):
        self.kind = kind
        self.source = source
        self.name = source.stem
        self.content = settings.content
        self.inputs = {}  # path -> digest
        self.outputs = {}  # path below the data folder -> bytes
        self.claims = []
        self.needs = set()
        self.facts = {}  # name -> digest
        self._settings = settings

    def run(self):
        self.depend(self.source)
        importlib.import_module(f"{__package__}.kinds.{self.kind}").bake(self)
        return self

    def depend(self, path):
        """Notes a file (absolute, or below content/) as an input; returns whether it exists."""
        path = str(self.content / path)
        self.inputs[path] = file_digest(path)
        return self.inputs[path] is not None

    def read(self, path=None):
        """The text of a file, by default the source, as it stands."""
        path = self.content / (path or self.source)
        if not self.depend(path):
            raise BakeError(f"cannot read {path}")
        return path.read_text(encoding="utf-8")

    def text(self, path=None, macros=()):
        """The text of a file after Jinja, with the macros of the files `macros` in scope."""
        from .templates import expand

        return expand(self, self.content / (path or self.source), macros)

    def yaml(self, path=None, macros=()):
        """The YAML document that `text` gives."""
        from .templates import parse_yaml

        return parse_yaml(self.text(path, macros))

    def fact(self, name):
        """One of `FACTS`, noted as an input."""
        text = FACTS[name](self._settings)
        self.facts[name] = digest(text.encode())
        return text

    def write(self, path, data):
        """Adds an output. Its folder must be one of the game's search paths."""
        self.claim(Path(path).name)
        self.outputs[path] = data.encode() if isinstance(data, str) else data

    def write_json(self, path, document):
        self.write(path, compact_json(document))

    def claim(self, name):
        """Takes a name that must be unique in the whole package."""
        if name in self.claims:
            raise BakeError(f"{name!r} is made twice")
        self.claims.append(name)

    def need(self, name):
        """Notes a file that some source must make."""
        self.needs.add(name)


def compact_json(document):
    return json.dumps(document, ensure_ascii=False, separators=(",", ":"), allow_nan=False)
