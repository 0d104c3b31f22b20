"""The real sound sources, baked: every sound that the code plays is there, heard, unclipped and even, and the
two tunes are long and join themselves without a seam."""
import plistlib
import re
import shutil
import tempfile
import unittest
from concurrent.futures import ThreadPoolExecutor
from itertools import combinations
from pathlib import Path

import numpy as np
from project import ROOT

from bake.build import Build
from bake.job import Job, Settings
from bake.sound import master
from bake.sound.measure import decibels, decoded, quiet_level, seam
from bake.sound.signal import RATE, loudness

# A sound key as the code writes it.
KEY = re.compile(r'"([0-9]?[A-Z][A-Z0-9_]*)"')
PLAYED = re.compile(r"\b(?:playSound|playBlastMusicEffect)\(")
# A table of sounds starts with a member or an array named after them, and ends where one is played or the
# function ends.
TABLE_START = re.compile(r"\bsounds?\b\s*[;{]")
TABLE_END = re.compile(r"\bplaySound\(|^}")
TUNES = ("game_back", "fight")
SHORTEST_TUNE = 45
HEADROOM = -1
QUIETEST = -40
LATEST_ONSET = 0.2
# How far an effect may stray from the level its recipe asks for.
LEVEL_TOLERANCE = 1.5
# What the game turns the music down by.
MUSIC_VOLUME = 0.6
ABOVE_MUSIC = 6
# So many effects may start in the same frame; they are chosen from so many with the highest peaks.
TOGETHER = 4
TOGETHER_FROM = 12


def played_keys(sources):
    """(key, where) for each sound key that the C++ files play, directly or from a table of sounds."""
    for path in sorted(sources.rglob("*.[ch]*")):
        in_table = False
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            in_table = in_table or bool(TABLE_START.search(line))
            if in_table or PLAYED.search(line):
                yield from ((key, f"{path.relative_to(sources.parent)}:{number}") for key in KEY.findall(line))
            if in_table and TABLE_END.search(line):
                in_table = False


def effect_levels(content):
    """The level that each effect's recipe asks for, against the common one."""
    levels = {}
    for path in sorted((content / "sound/effects").glob("*.yaml")):
        for key, recipe in Job("effects", path, Settings(content, None, "k")).yaml().items():
            levels[key] = recipe.get("level", 0) if isinstance(recipe, dict) else 0
    return levels


class SoundTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        folder = Path(tempfile.mkdtemp())
        cls.addClassCleanup(shutil.rmtree, folder)
        content = folder / "content"
        shutil.copytree(ROOT / "content/sound", content / "sound")
        shutil.copy(ROOT / "content/GameData.yaml", content)
        Build(Settings(content, folder / "data", "k")).run()
        with (folder / "data/config/GameData.plist").open("rb") as file:
            cls.files = plistlib.load(file)["MUSIC_EFFECT_NAME"]
        music = folder / "data/Music"
        names = {path.stem for path in music.glob("*.mp3")}
        with ThreadPoolExecutor() as pool:
            cls.sounds = dict(zip(names, pool.map(lambda name: decoded(music / f"{name}.mp3"), names)))

    def test_every_sound_that_the_code_plays_has_a_file(self):
        played = list(played_keys(ROOT / "Classes"))
        self.assertGreater(len({key for key, _ in played}), 80)
        self.assertEqual([f"{where}: {key}" for key, where in played if key not in self.files], [])
        self.assertEqual([key for key, file in self.files.items() if Path(file).stem not in self.sounds], [])

    def test_every_sound_is_heard_at_once_and_unclipped(self):
        for key, file in sorted(self.files.items()):
            with self.subTest(key):
                rows = self.sounds[Path(file).stem]
                self.assertLess(decibels(np.abs(rows).max()), HEADROOM)
                self.assertGreater(decibels(loudness(rows.mean(axis=1))), QUIETEST)
                start = np.flatnonzero(np.abs(rows).max(axis=1) > 10 ** (QUIETEST / 20))[0] / RATE
                self.assertLess(start, LATEST_ONSET)

    def test_four_loud_effects_that_start_together_over_the_music_stay_unclipped(self):
        music = max(np.abs(self.sounds[tune]).max() for tune in TUNES) * MUSIC_VOLUME
        effects = [self.sounds[key.lower()] for key in effect_levels(ROOT / "content")]
        loudest = sorted(effects, key=lambda rows: np.abs(rows).max())[-TOGETHER_FROM:]
        for four in combinations(loudest, TOGETHER):
            mixed = np.zeros((max(map(len, four)), 2))
            for rows in four:
                mixed[: len(rows)] += rows
            self.assertLess(decibels(np.abs(mixed).max() + music), 0)

    def test_effects_keep_their_level_and_stand_above_the_music(self):
        music = max(decibels(np.sqrt(np.mean(self.sounds[tune] ** 2)) * MUSIC_VOLUME) for tune in TUNES)
        for key, level in effect_levels(ROOT / "content").items():
            with self.subTest(key):
                heard = decibels(loudness(self.sounds[key.lower()].mean(axis=1)))
                self.assertAlmostEqual(heard, master.EFFECT_LEVEL + level, delta=LEVEL_TOLERANCE)
                self.assertGreater(heard, music + ABOVE_MUSIC)

    def test_the_tunes_are_long_and_loop_without_a_seam(self):
        for tune in TUNES:
            with self.subTest(tune):
                rows = self.sounds[tune]
                self.assertGreaterEqual(len(rows) / RATE, SHORTEST_TUNE)
                jump, before, after = seam(rows)
                self.assertLess(jump, 1, "the last sample does not lead into the first")
                self.assertGreater(min(before, after), quiet_level(rows), "the tune falls quiet at its seam")


if __name__ == "__main__":
    unittest.main()
