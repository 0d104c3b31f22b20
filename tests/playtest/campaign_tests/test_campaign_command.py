"""`playtest campaign` as the balance work reads it: its rows, its figures, and how it stops. Arguments: the
playtest program."""

import csv
import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PLAYTEST = sys.argv.pop(1)
FIGURES = {"levels_won", "fights", "first_try_rate", "median_rounds", "payments", "stamina_wait_hours",
           "times_real_time"}


def campaign(*options):
    return subprocess.run([PLAYTEST, "campaign", "--quiet", *options], capture_output=True, text=True,
                          timeout=600)


class TheCampaign(unittest.TestCase):
    def test_plays_the_first_chapter_from_a_new_profile_and_writes_a_row_a_level(self):
        with tempfile.TemporaryDirectory() as folder:
            rows_file = Path(folder) / "rows.csv"
            run = campaign("--seed", "3", "--last", "10", "--csv", str(rows_file))
            self.assertEqual(run.returncode, 0, run.stderr)
            figures = json.loads(run.stdout.splitlines()[-1])
            with rows_file.open(newline="") as table:
                rows = list(csv.DictReader(table))

        self.assertLessEqual(FIGURES, figures.keys())
        self.assertEqual(figures["levels_won"], 10)
        self.assertEqual(figures["payments"], 0)
        self.assertEqual([int(row["level"]) for row in rows], list(range(1, 11)))
        self.assertEqual(sum(int(row["fights"]) for row in rows), figures["fights"])
        for row in rows:
            with self.subTest(level=row["level"]):
                self.assertGreater(int(row["rounds"]), 0)
                self.assertIn(int(row["stars"]), (1, 2, 3))
                self.assertEqual(int(row["first_try"]), int(int(row["fights"]) == 1))

    def test_a_stuck_campaign_fails_naming_its_seed_and_level_and_keeps_the_rows_before(self):
        with tempfile.TemporaryDirectory() as folder:
            rows_file = Path(folder) / "rows.csv"
            # The tutorial wins level 1 at the first try, so the second fight is one too many.
            run = campaign("--seed", "4", "--most-fights", "1", "--csv", str(rows_file))
            rows = rows_file.read_text().splitlines()

        self.assertNotEqual(run.returncode, 0)
        self.assertIn("seed 4: level 2: stuck", run.stderr)
        self.assertEqual(len(rows), 2, rows)


if __name__ == "__main__":
    unittest.main()
