"""All that a content folder needs: `from kit import *`. docs/content.md is the guide."""
from .art import Art, group, lettering, linear, radial, raw
from .buttons import icon, round_button
from .catalog import ContentError, code_key, job, later, text_file
from .colours import (APRICOT, BERRY, BISCUIT, BLUSH, CANDY, CHOCOLATE, CREAM, FLAVOURS, FRUITS, GLASS, INK, IVORY,
                      LEAF, LEMON, LILAC, MINT, PINK, SHADOW, SKY, STEEL, WHITE, WOOD, darker, lighter, mix, outline_of,
                      pale)
from .desserts import DESSERTS, cherry, dessert, scoop, scoop_shape, swirl
from .details import around, cloud, dots, eye, face, gleam, glow, mouth, numeral, sparkle, sprinkles, stripes
from .files import bitmap_font, flight_paths, hull, particles, physics, rigid_body
from .fruit import fruit, fruit_piece, fruit_shape
from .geometry import between, polar
from .kitchens import kitchen, table_top
from .layouts import layout, nested
from .motion import (blink, bob, clip, cycle, delayed, drop_in, event, fade, fade_in, fade_out, hide, hop, move, place,
                     pop_in, pop_out, pulse, scale, shake, show, slide_in, slide_out, spin, squash, stagger, swap, sway,
                     tint, turn)
from .nodes import (BOTTOM, ERASE, MASK, MIDDLE, button, counter, image, label, layer, plain, scroll, skeleton,
                    sprite, zone)
from .pictures import CENTRE, HEIGHT, SCREEN, WIDEST, WIDTH, backdrop, family, picture
from .props import (arrow, bottle, bowl, card, cross, fruit_bowl, gold_star, hand, jar, plate, red_heart, shelf, tick,
                    turn_arrow)
from .recipes import recipe
from .rigs import bone, hit_box, rig, slot
from .shapes import (arc, blob, box, circle, curve, drips, drop, ellipse, ground_shadow, heart, leaf, line, path,
                     polygon, rect, scalloped, scatter, star, symmetric, taper, union)
from .tables import message, row, talk
from . import sound_effects as sfx
from .sound import music, sound
from .sound_music import Part, Tune, Verse, notes
from .sound_voice import voice
