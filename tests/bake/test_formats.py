"""What the kinds of content turn into. The engine's tests play baked armatures and particles."""
import json
import plistlib
import subprocess

import numpy as np
from fontTools.ttLib import TTFont
from PIL import Image
from project import ROOT, ProjectTest

from bake.images import density_of
from bake.job import BakeError
from bake.wrapping import encipher_words


class FormatTest(ProjectTest):
    def test_pictures_have_two_pixels_a_unit_and_straight_alpha(self):
        self.bake(
            {
                "art/a.svg": '<picture name="a b" size="6 4"><rect width="3" height="4" fill="#f00/.5"/></picture>'
                '<sprite name="cut">{{ fill(rect(-7, 3, 10, 20), "blue.shade") }}</sprite>'
            }
        )
        half, cut = (Image.open(self.data / "common" / name) for name in ("a b.png", "cut.png"))
        self.assertEqual((half.size, half.getpixel((5, 0)), half.getpixel((6, 0))[3]), ((12, 8), (255, 0, 0, 128), 0))
        self.assertEqual((cut.size, cut.getpixel((2, 2))), ((24, 44), (0x14, 0x63, 0xC9, 255)))

    def test_a_denser_picture_says_its_density_and_keeps_its_size_in_units(self):
        self.bake(
            {
                "art/a.svg": '<picture name="dense" size="6 4" density="3"><rect width="3" height="4" fill="#f00"/>'
                '</picture><sheet name="s" density="3"><picture name="f" size="5 7"><rect width="9" height="9"/>'
                "</picture></sheet>",
                "armatures/b.yaml": "density: 4\nmovements: {m: {frames: 1}}",
                "armatures/b.svg": '<bone name="body">{{ fill(rect(0, 0, 10, 5)) }}</bone>',
            }
        )
        outputs = self.outputs()
        dense = Image.open(self.data / "common/dense.png")
        pixels = dense.getpixel((8, 0)), dense.getpixel((9, 0))[3]
        self.assertEqual((dense.size, pixels), ((18, 12), ((255, 0, 0, 255), 0)))
        self.assertEqual([density_of(outputs[name]) for name in ("dense.png", "s.png", "b0.png")], [3, 3, 4])
        self.assertEqual(plistlib.loads(outputs["s.plist"])["frames"]["f.png"].split()[2:], ["5", "7"])
        width, height = plistlib.loads(outputs["b0.plist"])["frames"]["b-body.png"].split()[2:]
        self.assertEqual((float(width), float(height)), (12, 7))  # the ink and a clear unit round it
        with self.assertRaisesRegex(BakeError, "density"):
            self.bake({"art/a.svg": '<picture name="x" size="6 4" density="2.5"/>'})

    def test_a_halved_sheet_keeps_its_frames_apart(self):
        frames = "".join(
            f'<picture name="f{n}" size="{5 + n * 7} {40 - n}"><rect width="999" height="99" fill="#{n}0f"/></picture>'
            for n in range(10)
        )
        self.bake({"art/a.svg": f'<sheet name="s">{frames}</sheet>'})
        sheet = plistlib.loads(self.outputs()["s.plist"])
        halved = Image.open(self.data / "Game/SpriteBatch" / sheet["texture"]).reduce(2)
        for n in range(10):
            x, y, width, height = map(int, sheet["frames"][f"f{n}.png"].split())
            self.assertEqual((width, height), (5 + n * 7, 40 - n))
            colors = halved.crop((x - 1, y - 1, x + width + 1, y + height + 1)).getcolors()
            self.assertEqual([color for _, color in colors], [(n * 17, 0, 255, 255)])

    def test_tracks_become_linear_keys(self):
        cases = {
            "{x: 0 10@.2/lin 10@.5 0/lin}": {10: 5, 35: 10, 75: 5},
            "{x: 0 100/in}": {50: 25, 90: 81},
            "{x: 4 ~8*2+.25}": {0: -4, 25: 12},
            "{x: 0 10/lin x2}": {49.5: 9.8, 50: 0, 100: 10},
            "{x: 0 10/lin, during: [.2, .4]}": {10: 0, 30: 5, 90: 10},
            "{x: 0 100/lin, lag: .3}": {0: 70, 29.5: 99, 40: 10},
            "[{x: {{-.5}}}, {dist: 0 20/lin, heading: 60}]": {100: 9.5},
        }
        movements = "".join(f"  m{n}: {{frames: 100, root: {track}}}\n" for n, track in enumerate(cases))
        self.bake({"armatures/a.yaml": f"movements:\n{movements}"})
        for movement, (track, expected) in zip(json.loads(self.outputs()["a.ExportJson"])["movements"], cases.items()):
            keys = movement["tracks"][0]["keys"]
            for frame, value in expected.items():
                self.assertAlmostEqual(np.interp(frame, keys[::2], keys[1::2]), value, delta=0.15, msg=track)

    def test_a_level_gets_its_codes_and_a_board_without_runs(self):
        self.bake({"levels/l.txt": "level 7  # a comment\n_ 4i V\nJ2 *v 1!\nlevel 8\n" + ". . . . . . . . .\n" * 9})
        small, large = (self._unscramble(self.outputs()[f"level{n}.map"]) for n in (7, 8))
        self.assertEqual(
            [small[key] for key in ("map_row", "map_col", "layer1", "layer2", "layer3", "layer4")],
            [2, 3, [[0, 2, 1], [2, 1, 2]], [[0, 2, 2], [2, 1, 1]], [[0, 4, 8], [11, 7, 1]], [[0, 1, 0], [0, 3, 11]]],
        )
        for board in (np.array(large["layer3"]), np.array(large["layer3"]).T):
            self.assertFalse(((board[:-2] == board[1:-1]) & (board[1:-1] == board[2:])).any())

    @staticmethod
    def _unscramble(stored):
        turned = stored[::-1]
        return json.loads(bytes(turned[min(index ^ 1, len(turned) - 1)] for index in range(len(turned))))

    def test_the_cipher_matches_a_published_vector(self):
        key = [0xB979379E, 0xE973979B, 0x9E3779B9, 0x5651696B]
        self.assertEqual(encipher_words([0xFFFFFFFF] * 2, key), [0xA80EED67, 0xC53F97E8])

    def test_the_font_is_cut_again_only_for_a_rare_character(self):
        self.bake({"fonts/f.yaml": (ROOT / "content/fonts/NotoSansSC.yaml").read_text()})
        self.assertEqual(self.bake({"../Classes/A.cpp": '"精灵！"'}), 0)
        self.assertEqual(self.bake({"../Classes/A.cpp": '"饕"'}), 1)
        with TTFont(self.data / "Fonts/f.otf") as font:
            self.assertLessEqual(set(map(ord, "A精！饕")), font.getBestCmap().keys())

    def test_previews_draw(self):
        content, preview = ROOT / "tests/engine/content", self.data / "preview.png"
        sources = [*content.glob("armatures/*.yaml"), *content.glob("particles/*.yaml")]
        options = ["--content", content, "--data", self.data, "show", "-o", preview]
        subprocess.run([ROOT / "tools/bake/run", *options, *sources, "wave", "carry", "burst"], check=True)
        with Image.open(preview) as image:
            self.assertGreater(image.height, 200)
