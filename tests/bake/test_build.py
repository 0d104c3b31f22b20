"""What is baked when, and how faults are reported."""
import shutil

from project import ProjectTest

from bake.job import BakeError

DOT = '<sprite name="{}" size="8">{{{{ fill(oval(0, 0, 3)) }}}}</sprite>'


class BuildTest(ProjectTest):
    def test_only_what_changed_is_baked_again(self):
        sources = {
            "art/a.svg": '{% include "art/shared/outer.svg" %}',
            "art/shared/outer.svg": '{% include "art/shared/inner.svg" %}',
            "art/shared/inner.svg": DOT.format("old"),
            "art/b.svg": DOT.format("b"),
            "tables/t.yaml": "[{id: 1}]",
        }
        self.assertEqual(self.bake(sources), 3)
        self.assertEqual(self.bake(sources), 0)
        self.assertEqual(self.bake({"art/shared/inner.svg": DOT.format("new")}), 1)
        self.assertEqual(self.bake(key="another"), 1)
        (self.data / "common/new.png").unlink()
        self.assertEqual(self.bake({"art/b.svg": None}, key="another"), 1)
        self.assertEqual(set(self.outputs()), {"new.png", "t.json"})

    def test_a_bake_repeats_byte_for_byte(self):
        self.bake(
            {
                "art/a.svg": '<sheet name="s"><sprite name="a">{{ ball(0, 0, rand(9, 30), "red") }}</sprite></sheet>',
                "levels/l.txt": "level 1\n" + ". . . . .\n" * 5,
            }
        )
        first = self.outputs()
        shutil.rmtree(self.data)
        self.assertEqual(self.bake(), 2)
        self.assertEqual(self.outputs(), first)

    def test_one_name_from_two_sources_is_refused_until_one_goes(self):
        self.bake({"art/a.svg": DOT.format("twin")})
        original = self.outputs()
        for sources in ({"art/b.svg": DOT.format("twin").replace("3", "2")}, {}):
            with self.assertRaisesRegex(BakeError, r"b\.svg: 'twin\.png' is also made by .*a\.svg"):
                self.bake(sources)
        self.bake({"art/b.svg": None})
        self.assertEqual(self.outputs(), original)

    def test_every_bad_source_is_named_with_its_reason(self):
        faults = {
            "art/tag.svg": ('<sprite name="x"><g></sprite>', "mismatched tag"),
            "art/macro.svg": ("\n{{ nonsense(1) }}", r"'nonsense' is undefined \(macro.svg:2\)"),
            "art/color.svg": ('<sprite name="x">{{ ball(0, 0, 5, "bleu") }}</sprite>', "x: unknown colour 'bleu"),
            "art/id.svg": ('<sprite name="x" size="4"><use href="#gone"/></sprite>', "nothing has the id 'gone'"),
            "armatures/bone.yaml": ("movements: {m: {arm: {x: 1}}}", "movement m, bone arm: no such bone"),
            "armatures/key.yaml": ("movements: {m: {root: {x: 0 1/fast}}}", "cannot read the key '1/fast'"),
            "armatures/part.yaml": ("movements: {m: {b: {show: hat}}}", "no part 'hat'"),
            "particles/key.yaml": ("p: {sped: 3}", "unknown key 'sped'"),
            "tables/twice.yaml": ("[{id: 1, id: 2}]", "'id' is repeated"),
            "tables/short.yaml": ("{columns: a b, rows: [[1]]}", "1 values for 2 columns"),
            "levels/cell.txt": ("level 4\n. Q", "level 4: cannot read the cell 'Q'"),
            "levels/stuck.txt": ("level 5\n. S .", "level 5: no choice of colours"),
        }
        with self.assertRaises(BakeError) as raised:
            self.bake({name: text for name, (text, _) in faults.items()} | {"art/good.svg": DOT.format("good")})
        for name, (_, reason) in faults.items():
            self.assertRegex(str(raised.exception), f"content/{name}: .*{reason}")
        self.assertEqual(set(self.outputs()), {"good.png"})
