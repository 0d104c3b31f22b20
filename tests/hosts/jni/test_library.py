"""The shared library in a real JVM. Arguments: the library, its twin with the probe, and the data."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

HERE = Path(__file__).parent
LIBRARY, PROBE, DATA = (sys.argv.pop(1) for _ in range(3))
PREFIX = "Java_com_lumavark_plumtide_"


class Library(unittest.TestCase):
    def host(self, activity, library):
        """Runs the Java host to its end, and returns the lines of its log."""
        folder = self.enterContext(tempfile.TemporaryDirectory())
        sources = [*HERE.glob("*.java"), HERE / activity / "Tilewander.java"]
        subprocess.run(["javac", "-encoding", "UTF-8", "-d", folder, *sources], check=True)
        result = subprocess.run(
            ["java", "-Xcheck:jni", "-cp", folder, "com.lumavark.plumtide.Main", library, DATA, f"{folder}/profile",
             *(["probe"] if library == PROBE else [])],
            env={**os.environ, "LD_PRELOAD": os.environ.get("JVM_PRELOAD", ""), "SDL_AUDIODRIVER": "dummy",
                 "ASAN_OPTIONS": "detect_leaks=0:handle_segv=0"},
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, encoding="utf-8")
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertNotIn("WARNING in native method", result.stdout)
        return result.stdout.splitlines()

    def test_exports_only_its_entries(self):
        names = subprocess.check_output(["nm", "-D", "--defined-only", "-j", LIBRARY], text=True).split()
        self.assertEqual([name for name in names if not name.startswith(PREFIX)], ["JNI_OnLoad"])

    def test_launches_once_and_takes_both_answers(self):
        log = self.host("activity", LIBRARY)
        for line in ["720.000000 1280.000000", "activity: isMusicOn", f"{PREFIX}Tilewander_paySecess 回调 ",
                     f"{PREFIX}Tilewander_payFail 回调 "]:
            self.assertEqual(log.count(line), 1, line)
        self.assertEqual([line for line in log if line.startswith("fault")], [])

    def test_calls_reach_the_activity(self):
        log = self.host("activity", PROBE)
        self.assertEqual(
            [line.removeprefix("activity: ") for line in log if line.startswith("activity: ")],
            ["isMusicOn", "payBySms 001", "payBySms 007", "agentEvent 101 true", "moreGame", "finishTheGame"])
        self.assertIn("userData->getPayIndex() === 100", log)
        self.assertEqual(log.count("came to the foreground"), 1)

    def test_missing_and_throwing_methods_leave_no_exception(self):
        log = self.host("bare_activity", PROBE)
        self.assertEqual(log.count("该函数不存在"), 5)
        self.assertIn("fault: The activity's method moreGame threw an exception", log)


if __name__ == "__main__":
    unittest.main()
