"""The desktop program as a user meets it. Arguments: the program."""

import os
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

PROGRAM = sys.argv.pop(1)


class Program(unittest.TestCase):
    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.environment = {"XDG_DATA_HOME": str(self.home), "XDG_RUNTIME_DIR": str(self.home),
                            "SDL_AUDIODRIVER": "none", "PATH": os.environ["PATH"]}

    def run_game(self, *options):
        return subprocess.run([PROGRAM, *options], env=self.environment, capture_output=True, text=True, timeout=120)

    def assert_refused(self, options, reason):
        result = self.run_game(*options)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
        self.assertIn(reason, result.stderr)

    def test_says_in_one_line_why_it_cannot_start(self):
        for options, reason in [
            (["--fast"], "--fast"),
            (["--size", "640"], "WxH"),
            (["--size", "0x960"], "WxH"),
            (["--payments", "maybe"], "maybe"),
            (["--data", str(self.home / "nowhere")], "nowhere"),
            ([], "no display"),
        ]:
            with self.subTest(options):
                self.assert_refused(options, reason)

    def test_help_and_version_need_no_display(self):
        for option, text in [("--help", "--payments"), ("--version", "Tilewander 1.")]:
            result = self.run_game(option)
            self.assertEqual(result.returncode, 0)
            self.assertIn(text, result.stdout)

    def test_keeps_its_profile_to_itself_and_ends_cleanly_on_sigterm(self):
        self.environment["SDL_VIDEODRIVER"] = "offscreen"
        game = self.enterContext(subprocess.Popen([PROGRAM], env=self.environment))
        self.addCleanup(game.kill)
        while not any(b"MUSIC" in file.read_bytes() for file in self.home.glob("tilewander/*.sav")):
            self.assertIsNone(game.poll())
            time.sleep(0.05)

        self.assert_refused([], "profile")
        game.terminate()
        self.assertEqual(game.wait(timeout=120), 0)

    def test_ends_cleanly_in_a_real_window(self):
        display = self.enterContext(subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24"], stdout=subprocess.PIPE, text=True))
        self.addCleanup(display.terminate)
        self.environment.update(DISPLAY=f":{display.stdout.readline().strip()}", SDL_AUDIODRIVER="dummy")
        game = self.enterContext(subprocess.Popen([PROGRAM], env=self.environment, stderr=subprocess.PIPE, text=True))
        self.addCleanup(game.kill)
        while not any(b"MUSIC" in file.read_bytes() for file in self.home.glob("tilewander/*.sav")):
            self.assertIsNone(game.poll())
            time.sleep(0.05)

        game.terminate()
        _, log = game.communicate(timeout=120)
        self.assertEqual(game.returncode, 0, log)


if __name__ == "__main__":
    unittest.main()
