"""Builds every effect, mood and speaker and a short tune, and measures the decoded files and those the game ships."""
import inspect
import math
import subprocess
import sys
import tempfile
import unittest
from array import array
from pathlib import Path
from xml.etree import ElementTree

REPOSITORY = Path(__file__).resolve().parents[2]
CONTENT = REPOSITORY / "content"
SHIPPED = REPOSITORY / "build/release/assets"  # brought up to date by the build's `content` target
sys.dont_write_bytecode = True
sys.path.insert(0, str(CONTENT))

from kit import ContentError, Verse, sfx
from kit.sound import LOOP_LEVEL, ONCE_LEVEL
from kit.sound_voice import MOODS, SPEAKERS
from kit.sound_wave import RATE, Wave

EFFECTS = {name: inspect.signature(maker).parameters for name, maker in vars(sfx).items()
           if getattr(maker, "__module__", "") == sfx.__name__ and not name.startswith("_")}
SUSTAINED = [name for name, takes in EFFECTS.items() if "seconds" in takes and takes["seconds"].default >= 2]

# The share of an effect's energy above 6 kHz. The shrillest that ships measures 0.134; the effects whose noise would
# reach highest are softened to 0.045 and under, and without their filter measure above 0.07.
SHRILL = 0.14
SOFTENED, SOFT = ("sizzle", "fizz", "sprinkle"), 0.06

SOURCE = f"""from kit import *
from kit.tables import write_tables
write_tables()
for name in {list(EFFECTS)}:
    loop = name in {SUSTAINED}
    sound(("Loop:" if loop else "Once:") + name, getattr(sfx, name)(*[1] * loop, pitch=1.1), loop=loop)
for speaker, mood in zip({list(SPEAKERS)} * 2, {MOODS}):
    sound("Once:" + mood, voice(speaker, mood))
sound("Row:takes", notes("A4 . . .", "flute"), notes("- - A5 . . .", "flute"), delay=.5, mode="Order", volume=.8)
music("Tune:round", Tune(120, [(Verse("C5 E5 G5 . | F5 - D5 .", "C F,G7"), [Part("flute"), Part("harp", "x", 4)])]))
"""


class SoundTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not (SHIPPED / "configXml/SoundTemplate.xml").exists():
            raise AssertionError(f"no assets in {SHIPPED}: build the content first")
        folder = Path(cls.enterClassContext(tempfile.TemporaryDirectory()))
        (folder / "noises").mkdir()
        (folder / "noises/sounds.py").write_text(SOURCE)
        cls.out = folder / "assets"
        subprocess.run([sys.executable, "-B", CONTENT / "build.py", "--content", folder, "--out", cls.out,
                        "--cache", folder / "cache"], check=True)
        cls.rows = cls.table(cls.out)
        cls.takes = {key: [cls.decode(cls.out / file) for file in row["Name"].split(":")]
                     for key, row in cls.rows.items()}
        # Music rows have no play mode: every other row is an effect or a voice.
        cls.shipped = [(SHIPPED / file, row["IsLoop"] == "true") for row in cls.table(SHIPPED).values()
                       if "PlayMode" in row for file in row["Name"].split(":")]

    @staticmethod
    def table(assets):
        rows = ElementTree.parse(assets / "configXml/SoundTemplate.xml").getroot()
        return {row.get("Key"): row.attrib for row in rows}

    @staticmethod
    def decode(file, *effects):
        command = ["sox", file, "-t", "f32", "-", "remix", "1", *effects]
        return Wave(array("f", subprocess.run(command, check=True, capture_output=True).stdout))

    def waves(self, *groups):
        found = [(key, takes[0]) for key, takes in self.takes.items() if key.startswith(groups)]
        self.assertTrue(found)
        return found

    def high_share(self, file):
        high = self.decode(file, "sinc", "6k")
        return sum(x * x for x in high.samples) / sum(x * x for x in self.decode(file).samples)

    def test_all_are_levelled_alike_and_none_clips(self):
        for group, level in (("Once", ONCE_LEVEL), ("Loop", LOOP_LEVEL)):
            for key, wave in self.waves(group):
                self.assertAlmostEqual(20 * math.log10(wave.loudness()), level, delta=4, msg=key)
                self.assertLess(wave.peak(), 0.9, key)

    def test_no_effect_is_shrill(self):
        """Small ears find a hiss far above the voice harsh, so little of an effect's energy lies above 6 kHz."""
        self.assertTrue(self.shipped)
        for file, _ in self.shipped:
            self.assertLess(self.high_share(file), SHRILL, file.name)
        for name in SOFTENED:
            self.assertLess(self.high_share(self.out / self.rows["Loop:" + name]["Name"]), SOFT, name)

    def test_a_one_shot_starts_and_ends_in_silence(self):
        shipped = [(file.name, self.decode(file)) for file, loop in self.shipped if not loop]
        for name, wave in self.waves("Once") + shipped:
            self.assertLess(max(abs(wave.samples[0]), abs(wave.samples[-1])), 0.06, name)

    def test_a_loop_has_its_length_and_no_click_at_the_seam(self):
        for key, wave in self.waves("Loop", "Tune"):
            self.assertAlmostEqual(len(wave) / RATE, 2 if key.startswith("Tune") else 1, delta=0.001, msg=key)
            near = wave.samples[-200:], wave.samples[:200]
            usual_step = max(abs(a - b) for side in near for a, b in zip(side, side[1:]))
            self.assertLessEqual(abs(wave.samples[0] - wave.samples[-1]), max(usual_step, 0.01), key)

    def test_notes_sound_at_their_pitch_and_time(self):
        for wave, frequency, start in zip(self.takes["Row:takes"], (440, 880), (0, 0.2)):
            strongest = max((220, 415, 440, 466, 880, 1760), key=lambda f: wave.bandpass(f, 30).loudness())
            self.assertEqual(strongest, frequency)
            onset = next(i for i, x in enumerate(wave.samples) if abs(x) > 0.02)
            self.assertAlmostEqual(onset / RATE, start, delta=0.05)

    def test_the_row_holds_the_options_and_a_loop_shuts_itself_out(self):
        row = self.rows["Row:takes"]
        self.assertEqual([row[name] for name in ("Delay", "PlayMode", "Volume", "IsLoop", "Mutex")],
                         ["0.5", "Order", "0.8", "false", ""])
        self.assertEqual([self.rows["Loop:pour"][name] for name in ("IsLoop", "Mutex")], ["true", "Loop:pour"])

    def test_a_verse_with_a_short_bar_or_a_missing_chord_is_refused(self):
        for melody, chords in (("C5 . | E5", "C C"), ("C5 . | E5 .", "C")):
            self.assertRaises(ContentError, Verse, melody, chords)


if __name__ == "__main__":
    unittest.main()
