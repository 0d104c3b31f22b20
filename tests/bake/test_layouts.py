"""Components, and the faults that stop a layout."""
import json

from project import ProjectTest

from bake.job import BakeError

KIT = """
tag:
  panel:
  with: {prefix: tag, text: none}
  size: 40
  top: [0, -10]
  children: [{label: "${prefix}Text", text: $text}]
big_tag: {tag: , prefix: big, scale: 2}
"""


class LayoutTest(ProjectTest):
    def bake_layout(self, children):
        self.bake({"layouts/shared/kit.yaml": KIT, "layouts/l.yaml": f"children: [{children}]"})
        return json.loads((self.data / "Scenes/l.json").read_text())["children"]

    def test_a_user_overrides_a_component_and_adds_to_its_children(self):
        own, derived = self.bake_layout("{tag: a, text: 7, at: [1, 2], margin: 3, children: [{panel: b}]}, {big_tag: }")
        self.assertEqual((own["name"], own["at"], own["margin"]), ("a", [1, 2], [3, 3]))
        self.assertFalse({"from", "size"} & own.keys())
        self.assertEqual([child["name"] for child in own["children"]], ["tagText", "b"])
        self.assertEqual(own["children"][0]["text"], "7")
        self.assertEqual((derived["from"], derived["children"][0]["name"]), ([0.5, 1], "bigText"))

    def test_a_fault_names_the_widget_and_the_reason(self):
        faults = {
            "{panel: p, children: [{label: l, fnot: 3}]}": "p: l: label: unknown key 'fnot'",
            "{slider: s}": "'slider' is neither",
            "{panel: p, at: 0, top: 0}": "p: it is placed twice",
            "{panel: p, size: [1, 2, 3]}": "p: expected 2 numbers",
            "{image: i, picture: nowhere}": "no source makes 'nowhere.png'",
        }
        for widget, reason in faults.items():
            with self.subTest(widget), self.assertRaisesRegex(BakeError, f"l.yaml: .*{reason}"):
                self.bake_layout(widget)
