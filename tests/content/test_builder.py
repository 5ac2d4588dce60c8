"""Runs the content builder on small content folders."""
import json
import plistlib
import re
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path
from xml.etree import ElementTree

REPOSITORY = Path(__file__).resolve().parents[2]
DOT = 'picture("dot.png", circle(0, 0, 9).flat(PINK))\n'


class BuilderTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.folder / "assets"

    def build(self, *options, **folders):
        """Writes each named folder's one source file, then builds."""
        for name, source in folders.items():
            file = self.folder / "content" / name / "things.py"
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text("from kit import *\n" + source)
        return subprocess.run([sys.executable, "-B", REPOSITORY / "content/build.py", "--content",
                               self.folder / "content",
                               "--out", self.out, "--cache", self.folder / "cache", *options], capture_output=True,
                              text=True)

    def built(self, *options, **folders):
        result = self.build(*options, **folders)
        self.assertEqual(result.returncode, 0, result.stderr)

    def stamps(self):
        return {file.name: file.stat().st_mtime_ns for file in self.out.rglob("*.png")}

    def layout(self, source):
        self.built(shop=source)
        return json.loads((self.out / "a.json").read_text())["Content"]["Content"]

    def test_refuses_broken_content_and_names_its_line(self):
        cases = [
            ('layout("a.json", sprite("a", "nowhere.png"))', "is missing"),
            (DOT, "already declared"),
            ('layout("a.json", layer("a"), layer("a"))', "doubled"),
            ('layout("a.json", layer("a"), clip("in", pop_in("b")))', '0 nodes'),
            ('layout("a.json", layer("a", layer("n")), layer("b", layer("n")), clip("in", pop_in("n")))', "2 nodes"),
            ('layout("a.json", layer("a"), clip("in", bob("a"), slide_in("a", (9, 0))))', "at once"),
            ('rig("r", slot("s", "root", tick()), clip("a", bob("root")))', "cannot move"),
            ('text_file("a/pop.ogg", ""); text_file("b/pop.ogg", "")', "base name"),
            ("rigid_body([(0, 0), (40, 0), (20, 10), (40, 40), (0, 40)])", "concave"),
            ("rigid_body([(0, 0), (40, 40), (40, 0), (0, 40)])", "concave"),
            ("rigid_body([(0, 0), (10, 10), (20, 20)])", "degenerate"),
            ('talk("a", "one<BR>two", "", "", "")', "does not parse"),
            ('message("a", "\\U0001f600", "", "", "")', "font lacks"),
            ('row("Level", "a", value=1); row("Level", "a", value=2)', "already declared"),
            ('picture("b.png", raw("<g>", (0, 0, 9, 9)))', "b.png"),
            ('text_file("../outside", "")', "inside the assets"),
            ('recipe("ice", 1, "abcd", tick(), cup=1, syrups=[1, 2])', "3 syrups"),
            ('recipe("ice", 1, "abcd", tick(), cup=1, syrups=[1, 2, 3], fruit=[1])', "no choice"),
            ('recipe("juice", 1, "abcd", tick(), cup=1, layers=[(1, 9), 2, 3])', "one of 1 to 8"),
            ('recipe("juice", 1, "abcd", tick(), cup=1, layers=[1, 2, 3], pieces=[4])', "1 to 3 things"),
            ('[recipe("donut", n, "abcd", tick(), cup=1, batter=n, icings=[1]) for n in (1, 2)]', "same cup"),
        ]
        for source, complaint in cases:
            with self.subTest(source):
                result = self.build(shop=DOT + source)
                self.assertNotEqual(result.returncode, 0)
                self.assertRegex(result.stderr, r"^\S*shop/things.py:3: .*" + re.escape(complaint))

    def test_makes_only_what_changed_and_removes_what_is_no_longer_declared(self):
        self.built(shop=DOT + 'picture("old.png", tick())', hall='picture("sign.png", cross())')
        first = self.stamps()
        # The builder's own record stays out of the assets.
        self.assertEqual({file.name for file in self.out.rglob("*")}, {"dot.png", "old.png", "sign.png"})
        self.built()
        self.assertEqual(self.stamps(), first)

        self.built(shop=DOT.replace("PINK", "MINT"))
        second = self.stamps()
        self.assertEqual(second.keys(), {"dot.png", "sign.png"})
        self.assertEqual(second["sign.png"], first["sign.png"])
        self.assertNotEqual(second["dot.png"], first["dot.png"])

        (self.out / "sign.png").unlink()
        self.built()
        self.assertIn("sign.png", self.stamps())

    def test_takes_over_the_record_that_earlier_builds_kept_among_the_assets(self):
        self.built(shop=DOT + 'picture("old.png", tick())')
        record = self.folder / "assets.manifest.json"
        record.rename(self.out / ".manifest.json")
        self.built(shop=DOT)
        self.assertEqual({file.name for file in self.out.rglob("*")}, {"dot.png"})
        self.assertTrue(record.exists())

    def test_a_partial_or_failed_build_is_caught_up_with(self):
        self.built("--only", "shop", shop=DOT, hall='picture("sign.png", cross())')
        self.assertEqual(self.stamps().keys(), {"dot.png"})
        self.built()
        self.assertEqual(self.stamps().keys(), {"dot.png", "sign.png"})
        self.assertNotEqual(self.build(shop='picture("dot.png", raw("<g>", (0, 0, 9, 9)))').returncode, 0)
        self.assertNotEqual(self.build().returncode, 0)

    def test_rows_of_all_folders_are_merged_for_each_language(self):
        self.built(shop='talk("b", "Hi<BR/>you", "你好", "Salut", "안녕")',
                   hall='from kit.tables import write_tables\nwrite_tables()\ntalk("a", "\\"A\\"", "一", "Un", "일")')
        for suffix, texts in {"": ['"A"', "Hi<BR/>you"], "_Korean": ["일", "안녕"]}.items():
            rows = ElementTree.parse(self.out / f"configXml/TalkTemplate{suffix}.xml").getroot()
            self.assertEqual([list(row.attrib.items())[:3] for row in rows],
                             [[("Key", key), ("Text", text), ("effect", "null")] for key, text in zip("ab", texts)])

    def test_every_node_effect_and_row_carries_each_key_that_its_reader_requires(self):
        self.built(shop=DOT + 'layout("a.json", sprite("bare", None), sprite("dot", "dot.png"), plain("mark"), '
                   'label("hi", "Hi"), layer("fill", size=(9, 9), fill="#ffffff"), button("go", "dot.png"))\n'
                   'particles("fx/spark.plist", circle(0, 0, 4).flat(PINK), burst=3)\n'
                   'from kit.tables import write_tables\nwrite_tables()\nrow("Sound", "tune", Name="a.ogg")')
        content = json.loads((self.out / "a.json").read_text())["Content"]["Content"]
        nodes = [content["ObjectData"], *content["ObjectData"]["Children"]]
        for node in nodes:
            self.assertLessEqual({"ctype", "Name", "Position", "AnchorPoint"}, node.keys(), node["Name"])
            self.assertEqual(node["AnchorPoint"].keys(), {"ScaleX", "ScaleY"}, node["Name"])
        for node in nodes[1:3] + nodes[-1:]:
            self.assertIn("Path", node["FileData"], node["Name"])
        self.assertLessEqual({"LabelText", "FontSize"}, nodes[4].keys())
        self.assertLessEqual({"Size", "SingleColor", "BackColorAlpha"}, nodes[5].keys())
        self.assertLessEqual({"AnimationList", "Animation"}, content.keys())
        self.assertEqual(content["Animation"].keys(), {"Duration", "Speed", "Timelines"})

        spark = plistlib.loads((self.out / "fx/spark.plist").read_bytes())
        self.assertEqual(spark.keys(), {"picture", "burst", "rate", "duration", "life", "x", "y", "angle", "radius",
                                        "speed", "gravityX", "gravityY", "drag", "endScale", "rotation", "spin",
                                        "colors", "opacity", "fadeIn", "fadeOut", "additive"})
        self.assertEqual(spark["burst"], 3)
        row = ElementTree.parse(self.out / "configXml/SoundTemplate.xml").getroot()[0]
        self.assertEqual(list(row.attrib), ["Key", "Name", "PlayMode", "Duration", "Delay", "IsLoop", "Mutex", "Volume"])

    def test_a_cropped_picture_keeps_its_origin_under_the_readers_two_decimals(self):
        content = self.layout('layout("a.json", sprite("a", picture("a.png", rect(-137, -301, 500, 333).flat(PINK)), layer("b", (5, 7))))')
        sprite = content["ObjectData"]["Children"][0]
        width, height = struct.unpack(">II", (self.out / "a.png").read_bytes()[16:24])
        x, y = (int(sprite["AnchorPoint"][key] * 100) / 100 * length
                for key, length in (("ScaleX", width), ("ScaleY", height)))
        for margin in (x - 137, width - x - 363, y - 32, height - y - 301):
            self.assertTrue(1 <= margin < 8, margin)
        self.assertAlmostEqual(sprite["Children"][0]["Position"]["X"], x + 5, delta=.02)
        self.assertAlmostEqual(sprite["Children"][0]["Position"]["Y"], y + 7, delta=.02)

    CLIPS = '''layout("a.json", layer("shelf", (100, 200)), layer("cup"),
        clip("in", slide_in("shelf", (0, 50), at=.5), length=2), clip("hint", bob("cup")), clip("out", slide_out("shelf", (9, 0)))%s)'''

    def test_a_clip_has_tracks_of_its_own_keyed_at_both_ends(self):
        content = self.layout(self.CLIPS % "")
        clips = [(clip["StartIndex"], clip["EndIndex"]) for clip in content["AnimationList"]]
        tracks = [track["Frames"] for track in content["Animation"]["Timelines"]]
        self.assertEqual([end - start for start, end in clips], [120, 60, 24])
        self.assertTrue(all(before[1] < after[0] for before, after in zip(clips, clips[1:])))
        # The first clip comes last, so that its first key is what a loaded layout shows.
        self.assertEqual([(frames[0]["FrameIndex"], frames[-1]["FrameIndex"]) for frames in tracks], clips[::-1])
        self.assertEqual([(key["FrameIndex"], int(key["Y"])) for key in tracks[-1]],
                         [(0, 250), (30, 250), (60, 200), (120, 200)])
        self.assertEqual(tracks[-1][1]["EasingData"], {"Type": 26})

    def test_a_layout_played_whole_holds_a_value_between_its_clips(self):
        shelf, cup = self.layout(self.CLIPS % ", played_whole=True")["Animation"]["Timelines"]
        self.assertEqual([(key["FrameIndex"], key.get("Tween", True)) for key in shelf["Frames"][3:]],
                         [(120, False), (184, True), (208, False)])

    def test_a_rig_is_local_to_its_bones_and_every_animation_keys_all_that_moves(self):
        self.built(shop='''rig("r", bone("body", (0, -100), bone("arm", (40, -100)), turn=90),
            slot("hand", "arm", picture("hand.png", canvas=(40, -130, 60, -110))),
            clip("wave", turn("arm", {0: 0, 1: 30})), clip("jump", hop("body"), hide("hand")))''')
        rig = json.loads((self.out / "r.json").read_text())
        self.assertEqual([(bone["x"], bone["y"], bone["rotation"]) for bone in rig["bones"][1:]],
                         [(0, 100, -90), (0, 40, 0)])
        self.assertEqual([rig["attachments"][0][key] for key in ("x", "y", "rotation")], [-20, 10, 90])
        wave, jump = ({each["type"]: each["keys"][-1] for each in clip["timelines"]} for clip in rig["animations"])
        self.assertEqual((wave["rotation"]["value"], wave["position"]["value"], wave["attachment"]["name"]),
                         (-30, [0, 0], "hand"))
        self.assertEqual((jump["rotation"]["value"], jump["attachment"]["name"]), (0, ""))
        self.assertRegex((self.out / "r.atlas").read_text(), r"(?s)\A\nr\.png\n.*\n\Z")

    def test_the_examples_of_the_guide_build_and_preview(self):
        guide = (REPOSITORY / "docs/content.md").read_text().partition("## Sounds")[0]
        self.built("--preview", "cups", "chick", "-o", self.folder / "preview.png",
                   guide="".join(re.findall(r"```python\n(.*?)```", guide, re.S)))
        self.assertTrue((self.folder / "preview.png").exists())
        lemon = plistlib.loads((self.out / "game/fruit.plist").read_bytes())["bodies"]["lemon"]
        self.assertEqual(len(lemon["fixtures"][0]["polygons"][0]), 8)


if __name__ == "__main__":
    unittest.main()
