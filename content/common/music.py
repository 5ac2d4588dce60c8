"""The five tunes. Each has a verse and a bridge, and hands its melody from player to player."""
from kit import *

# The shop by the sea: a swinging stroll for the home screen, the hall, the recipe book and the wardrobe.
stroll = Verse(
    """E5 . G5 . C6 . G5 E5 | F5 . A5 . G5 . . -  | E5 . G5 . C6 . B5 A5    | G5 . E5 . D5 . . - |
       E5 . G5 . C6 . G5 E5 | F5 . A5 . C6 . A5 F5 | E5 G5 - E5 D5 F5 - D5  | C5 . . . - - - -""",
    "C F,C C,Am C,G  C F C,G7 C")
sunshine = Verse(
    """A5 . A5 G5 A5 . C6 . | G5 . G5 F5 E5 . . -  | F5 . F5 E5 D5 . G5 .   | E5 . F5 . G5 . . - |
       A5 . A5 G5 A5 . C6 . | G5 . E5 . C5 . E5 .  | D5 E5 F#5 . A5 . F#5 . | G5 . . . F5 . D5 .""",
    "F C Dm,G C,C7  F C,Am D7 G7")
beach_band = [
    Part("ukulele", "x . x x - x x x", octave=4, level=0.28, pan=-0.35),
    Part("bass", "1 . . - 5 . . -", octave=2, level=0.7),
    Part("shaker", "x o", level=0.45),
    Part("rim", "- - x -", level=0.45),
]
music("BGM:bgm4", Tune(120, swing=0.26, form=[
    (stroll, [Part("marimba", pan=0.15), Part("glockenspiel", level=0.3, pan=0.4), *beach_band]),
    (sunshine, [Part("flute", level=0.9), *beach_band]),
    (stroll, [Part("ocarina", level=0.9), Part("marimba", "- 5 8 5", octave=4, level=0.35, pan=0.4), *beach_band]),
    (sunshine, [Part("vibraphone", pan=0.15), *beach_band]),
]))

# Ice cream and ice pops: the waltz of an ice-cream van.
asking = Verse(
    """C5 . F5 . A5 . | C6 . . . A5 .  | Bb5 . A5 . G5 . | D5 . . . . . |
       C5 . E5 . G5 . | Bb5 . . . G5 . | A5 . G5 . F5 .  | C5 . . . - -""",
    "F F Gm Bb  C7 C7 F C7")
answering = Verse(
    """C5 . F5 . A5 . | C6 . . . A5 .   | D6 . C6 . Bb5 . | G5 . . . A5 Bb5 |
       C6 . A5 . F5 . | G5 . A5 G5 E5 . | F5 . . . . .    | - - - - - -""",
    "F F7 Bb Gm  F C7 F F")
skating = Verse(
    """D6 . . C6 Bb5 . | F5 . G5 . Bb5 . | C6 . . Bb5 A5 . | F5 . . . - - |
       Bb5 . . A5 G5 . | D5 . G5 . Bb5 . | B5 . G5 . D5 .  | E5 . G5 . - -""",
    "Bb Bb F Dm  Gm Gm G7 C7")
waltz = [
    Part("pizzicato", "1 . - - - - | 5 . - - - -", octave=2, level=0.8),
    Part("harp", "- - x - x -", octave=4, level=0.28, pan=-0.4),
    Part("triangle", "x - - - - - | - - - - - -", level=0.3),
]
van = [Part("music box", pan=0.2), Part("celesta", level=0.6, pan=-0.1), *waltz]
music("BGM:bgm1", Tune(156, form=[
    (asking, van),
    (answering, van),
    (skating, [Part("recorder"), *waltz]),
    (answering, [Part("accordion", octave=-1, level=0.4, pan=-0.2), *van]),
]))

# Shaved ice and juice: a calypso.
palms = Verse(
    """B4 . . D5 . . G5 . | E5 . . G5 . . E5 . | D5 . . F#5 . . A5 .     | G5 G5 - D5 - B4 - - |
       B4 . . D5 . . G5 . | A5 . . G5 . . E5 . | F#5 F#5 - E5 - D5 F#5 . | G5 . . . - - - -""",
    "G C D7 G  G C D7 G")
coconuts = Verse(
    """- E5 E5 E5 G5 . E5 . | - D5 D5 D5 G5 . D5 . | - C5 C5 C5 F#5 . A5 . | B5 . A5 G5 . . - - |
       - E5 E5 E5 G5 . C6 . | B5 . . G5 . . E5 .   | A5 . . E5 . . C5 .    | D5 - D5 - D5 C5 A4 .""",
    "C G D7 G  C G,Em Am D7")
island_band = [
    Part("marimba", "- x - x - x x -", octave=4, level=0.35, pan=0.4),
    Part("bass", "1 . - 3 . - 5 .", octave=2, level=0.7),
    Part("shaker", "o o x o", level=0.45),
    Part("bongo", "- - x - - - - -", level=0.45),
    Part("conga", "- - - - - - x o", level=0.3),
    Part("claves", "x - - x - - x - | - - x - x - - -", level=0.3),
]
music("BGM:bgm2", Tune(126, form=[
    (palms, [Part("steel drum", pan=-0.15), *island_band]),
    (coconuts, [Part("kalimba"), Part("xylophone", level=0.4, pan=-0.3), *island_band]),
    (palms, [Part("steel drum", pan=-0.15), Part("flute", level=0.4, pan=0.2), *island_band]),
]))

# Cupcakes and donuts: a baker's rag.
kneading = Verse(
    """F#5 F5 F#5 A5 - F#5 D5 . | B4 . D5 . B4 . - -  | E5 D#5 E5 G5 - E5 C#5 . | D5 . F#5 . A4 . - - |
       F#5 F5 F#5 A5 - F#5 D5 . | B5 . A5 . G5 . E5 . | F#5 A5 - F#5 E5 . C#5 . | D5 - A4 - D5 - - -""",
    "D G A7 D  D7 G D,A7 D")
rising = Verse(
    """A#4 . C#5 . F#5 . . E5 | D5 . B4 . F#5 . - -     | G#4 . B4 . E5 . . D5    | C#5 . A4 . E5 . - - |
       G5 - G5 - B5 A5 G5 .   | F#5 - F#5 - A5 F#5 D5 . | E5 F#5 G#5 . B5 . G#5 . | A5 - - - A4 B4 C#5 E5""",
    "F#7 Bm E7 A  G D E7 A7")
oompah = [
    Part("tuba", "1 - - - 5 - - -", octave=2, level=0.7),
    Part("banjo", "- - x -", octave=4, level=0.3, pan=0.4),
    Part("block", "- - x - - - - -", level=0.3),
    Part("low block", "- - - - - - x o", level=0.3),
]
music("BGM:bgm3", Tune(132, swing=0.15, form=[
    (kneading, [Part("clarinet", level=0.9, pan=-0.15), *oompah]),
    (rising, [Part("piano"), Part("celesta", level=0.4, pan=-0.3), *oompah]),
    (kneading, [Part("xylophone", pan=-0.15), Part("bassoon", octave=-2, level=0.5, pan=0.2), *oompah]),
]))

# The dessert is eaten: a dance.
hooray = Verse(
    """F5 - F5 F5 Bb5 . F5 . | G5 . Bb5 . F5 . . -    | Eb5 - Eb5 Eb5 G5 . Eb5 . | D5 . F5 . C5 . . - |
       F5 - F5 F5 Bb5 . F5 . | G5 . Bb5 . C6 . Bb5 G5 | F5 . Bb5 . A5 . C6 .     | Bb5 - Bb5 - Bb5 - - -""",
    "Bb Eb,Bb Cm Bb,F  Bb Eb Bb,F7 Bb")
twirl = Verse(
    """G5 . . D5 G5 A5 Bb5 . | A5 . . F5 D5 . - -  | Eb5 F5 G5 . Bb5 . G5 . | F5 . . . - - - - |
       G5 . . D5 G5 A5 Bb5 . | A5 . . F5 D5 . F5 . | E5 G5 C6 . Bb5 . G5 .  | F5 - F5 - F5 Eb5 D5 C5""",
    "Gm Dm Eb Bb  Gm Dm C7 F7")
party_band = [
    Part("piano", "- x", octave=4, level=0.35, pan=-0.4),
    Part("bass", "1 - 5 - 8 - 5 -", octave=2, level=0.7),
    Part("kick", "x -", level=0.45),
    Part("clap", "- - x - - - x x | - - x - - - x -", level=0.35),
    Part("tambourine", "- x", level=0.3),
]
music("BGM:bgm5", Tune(148, form=[
    (hooray, [Part("trumpet", octave=-1, level=0.9), Part("glockenspiel", level=0.5, pan=0.35), *party_band]),
    (twirl, [Part("xylophone", pan=0.2), Part("accordion", octave=-1, level=0.5), *party_band]),
]))
