#!/usr/bin/env python3
"""Plays the game with one packaged file missing, or cut short, at a time.

The game must go on, or stop with a line that names the file. A crash, a hang or a silent stop fails.
By default a sample is tried: every table and a few files of each other kind; --all tries every file.
"""

import argparse
import concurrent.futures
import os
import random
import shutil
import subprocess
import sys
import tempfile
from collections import defaultdict
from pathlib import Path

PLAY_MINUTES = "2"
SAMPLE_PER_KIND = 4
ALWAYS_TRIED = {".json"}  # The tables and layouts, each read at the launch or at its screen.
SECONDS_ALLOWED = 300


def sample(files, everything, seed):
    if everything:
        return files
    by_kind = defaultdict(list)
    for path in files:
        by_kind[path.suffix].append(path)
    rng = random.Random(seed)
    chosen = []
    for kind, paths in sorted(by_kind.items()):
        chosen += paths if kind in ALWAYS_TRIED else rng.sample(paths, min(SAMPLE_PER_KIND, len(paths)))
    return sorted(chosen)


def play(playtest, data, profile):
    command = [playtest, "monkey", "--seed", "1", "--minutes", PLAY_MINUTES, "--progress", "mid",
               "--no-context-loss", "--data", str(data), "--profile", str(profile)]
    environment = dict(os.environ, SDL_VIDEODRIVER="offscreen")
    try:
        done = subprocess.run(command, capture_output=True, text=True, timeout=SECONDS_ALLOWED, env=environment)
    except subprocess.TimeoutExpired:
        return None, "hung"
    return done.returncode, done.stdout + done.stderr


def judge(name, returncode, output):
    """Nothing when the game went on or stopped naming the file, else what went wrong."""
    if returncode is None:
        return "the game hung"
    if returncode == 0:
        return None
    if returncode < 0:
        return f"the game died of signal {-returncode}"
    if name in output:
        return None
    return "the game stopped without naming the file:\n" + output[-2000:]


def try_files(playtest, source, names, scratch):
    """Damages each named file in a copy of its own, one at a time; the failures found."""
    data = scratch / "data"
    shutil.copytree(source, data)
    failures = []
    for name in names:
        path = data / name
        whole = path.read_bytes()
        for damage in ("missing", "cut short"):
            if damage == "missing":
                path.unlink()
            else:
                path.write_bytes(whole[: len(whole) // 2])
            profile = scratch / "profile"
            shutil.rmtree(profile, ignore_errors=True)
            returncode, output = play(playtest, data, profile)
            path.write_bytes(whole)
            if fault := judge(path.name, returncode, output):
                failures.append(f"{name} {damage}: {fault}")
                print(failures[-1], file=sys.stderr, flush=True)
    return failures


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("playtest")
    parser.add_argument("data", type=Path)
    parser.add_argument("--all", action="store_true", help="tries every file, not a sample")
    parser.add_argument("--seed", type=int, default=1, help="of the sample")
    parser.add_argument("--jobs", type=int, default=1, help="games played at once, each on a copy of the data")
    arguments = parser.parse_args()

    everything = sorted(p.relative_to(arguments.data) for p in arguments.data.rglob("*") if p.is_file())
    names = sample(everything, arguments.all, arguments.seed)
    jobs = max(1, min(arguments.jobs, len(names)))
    with tempfile.TemporaryDirectory(prefix="tilewander-damaged-") as scratch:
        shares = [names[job::jobs] for job in range(jobs)]
        folders = [Path(scratch) / str(job) for job in range(jobs)]
        with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
            found = pool.map(try_files, [arguments.playtest] * jobs, [arguments.data] * jobs, shares, folders)
            failures = [failure for share in found for failure in share]
        print(f"{len(names)} files tried, each missing and cut short: {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
