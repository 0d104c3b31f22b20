"""Finds the sources, bakes those that are out of date in parallel, and keeps the data folder exact."""
import ast
import fcntl
import functools
import json
import os
import traceback
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from .facts import FACTS
from .job import BakeError, Job, digest, file_digest
from .kinds import KINDS

PACKAGE = Path(__file__).resolve().parent


def find_sources(content):
    """Every source, with its kind."""
    return {
        path: kind
        for kind, pattern in KINDS.items()
        for path in sorted(content.glob(pattern))
        if "shared" not in path.relative_to(content).parts
    }


def run_job(kind, source, settings):
    """Bakes one source in memory. Whatever goes wrong becomes an error that names the source."""
    try:
        return Job(kind, source, settings).run()
    except BakeError as error:
        reason = str(error)
    except Exception as error:  # A malformed source can trip any library.
        frames = traceback.extract_tb(error.__traceback__)
        in_content = [frame for frame in frames if frame.filename.startswith(str(settings.content))]
        frame = (in_content or frames)[-1]
        reason = f"{type(error).__name__}: {error} ({Path(frame.filename).name}:{frame.lineno})"
    raise BakeError(f"{source.relative_to(settings.content.parent)}: {reason}")


@functools.cache
def _imported_files(module):
    """The files of this package that a module imports directly."""
    found = []
    for node in ast.walk(ast.parse(module.read_bytes())):
        if isinstance(node, ast.ImportFrom) and node.level:
            base = module.parents[node.level - 1].joinpath(*(node.module or "").split("."))
            found += [base.with_suffix(".py")] + [base / f"{alias.name}.py" for alias in node.names]
    return [path for path in found if path.is_file()]


def _code_of(kind):
    """The files of this package that a kind's outputs depend on."""
    files = [PACKAGE / "kinds" / f"{kind}.py", PACKAGE / "job.py"]
    for module in files:
        files += [path for path in dict.fromkeys(_imported_files(module)) if path not in files]
    return files


def _bake_to_disk(kind, source, settings):
    """Bakes one source and returns the record of it."""
    job = run_job(kind, source, settings)
    for module in _code_of(kind):
        job.depend(module)
    for name, data in job.outputs.items():
        path = settings.data / name
        path.parent.mkdir(parents=True, exist_ok=True)
        partial = path.with_name(f"{path.name}.{os.getpid()}")
        partial.write_bytes(data)
        partial.replace(path)
    return {
        "inputs": job.inputs,
        "facts": job.facts,
        "outputs": list(job.outputs),
        "claims": job.claims,
        "needs": sorted(job.needs),
    }


class Build:
    """One run over the whole content."""

    def __init__(self, settings):
        self._settings = settings
        self._digest = functools.cache(file_digest)
        self._fact_digest = functools.cache(lambda name: digest(FACTS[name](settings).encode()))
        self._records = {}  # source -> what its last bake read, wrote and claimed
        self._errors = []

    def run(self):
        """Brings the data up to date and returns how many sources that took."""
        data = self._settings.data
        data.mkdir(parents=True, exist_ok=True)
        # The record lies beside the data, since it is no part of the package. It is also the lock.
        with open(data.with_name(data.name + ".baked.json"), "a+", encoding="utf-8") as record:
            fcntl.flock(record, fcntl.LOCK_EX)
            earlier = self._load(record)
            baked = self._update(earlier)
            self._check_claims()
            self._check_needs()
            self._remove_stale(earlier)
            if self._records != earlier:
                record.truncate(0)
                record.write(json.dumps(self._records))
        if self._errors:
            raise BakeError("\n".join(self._errors))
        return baked

    @staticmethod
    def _load(record):
        record.seek(0)
        try:
            return json.load(record)
        except ValueError:
            return {}

    def _is_current(self, record):
        return (
            record is not None
            and record["inputs"]
            and all(self._digest(path) == known for path, known in record["inputs"].items())
            and all(self._fact_digest(name) == known for name, known in record["facts"].items())
            and all(os.path.exists(f"{self._settings.data}/{name}") for name in record["outputs"])
        )

    def _update(self, earlier):
        pending = {}
        for source, kind in find_sources(self._settings.content).items():
            if self._is_current(earlier.get(str(source))):
                self._records[str(source)] = earlier[str(source)]
            else:
                pending[source] = kind
        if pending:
            self._bake(pending)
        return len(pending)

    def _bake(self, pending):
        os.environ["OPENBLAS_NUM_THREADS"] = "1"  # The processes already fill the cores.
        with ProcessPoolExecutor(min(len(pending), os.cpu_count() or 1)) as pool:
            futures = {
                source: pool.submit(_bake_to_disk, kind, source, self._settings) for source, kind in pending.items()
            }
            for source, future in futures.items():
                try:
                    self._records[str(source)] = future.result()
                except BakeError as error:
                    self._errors.append(str(error))

    def _check_claims(self):
        owners = {}
        for source, record in sorted(self._records.items()):
            for name in record["claims"]:
                other = owners.setdefault(name, source)
                if other != source:
                    self._errors.append(f"{source}: {name!r} is also made by {other}")
                    # One overwrote the other, so both must be baked again.
                    for loser in (source, other):
                        self._records[loser] = {**self._records[loser], "inputs": {}}

    def _check_needs(self):
        if self._errors:  # A source that failed has made nothing.
            return
        made = {name for record in self._records.values() for name in record["claims"]}
        for source, record in sorted(self._records.items()):
            self._errors += [f"{source}: no source makes {name!r}" for name in record["needs"] if name not in made]

    def _remove_stale(self, earlier):
        kept = {name for record in self._records.values() for name in record["outputs"]}
        for name in {name for record in earlier.values() for name in record["outputs"]} - kept:
            (self._settings.data / name).unlink(missing_ok=True)
