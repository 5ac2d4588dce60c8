#!/usr/bin/env python3
"""Builds the game's assets from the folders beside this file."""
import argparse
import os
import sys
from pathlib import Path

from kit import ContentError, builder, previews


def parse_arguments():
    cache_home = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache")
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, metavar="DIR", help="the assets folder to bring up to date")
    parser.add_argument("--only", metavar="FOLDER", help="make or draw only what this folder or file declares")
    parser.add_argument("--sheet", nargs="+", metavar="FOLDER",
                        help="draw the pictures of a folder, file or asset path")
    parser.add_argument("--preview", nargs="+", metavar="NAME",
                        help="draw layouts or rigs, named by the end of their path")
    parser.add_argument("--clip", help="preview this clip as a film strip")
    parser.add_argument("--time", type=float, help="preview the clip at this second only")
    parser.add_argument("--skin", help="preview a rig in this skin")
    parser.add_argument("--guides", action="store_true", help="mark zones, empty nodes and the edges of a 4:3 screen")
    parser.add_argument("--zoom", type=float, default=1, help="enlarge a sheet or preview")
    parser.add_argument("-o", dest="picture", type=Path, metavar="PNG", default="preview.png", help="where to draw it")
    parser.add_argument("--content", type=Path, metavar="DIR", default=Path(__file__).parent, help="the sources")
    parser.add_argument("--cache", type=Path, metavar="DIR", default=cache_home / "pellora-content",
                        help="where rendered files are kept between builds")
    return parser.parse_args()


def folders_to_draw(arguments, root):
    """None when the whole content is needed."""
    folders = [arguments.only] if arguments.only else arguments.sheet or []
    return folders if all((root / folder).exists() for folder in folders) else None


def main():
    arguments = parse_arguments()
    root = arguments.content.resolve()
    try:
        if arguments.out:
            builder.build(root, arguments.out, arguments.cache, arguments.only)
        if arguments.sheet or arguments.preview or not arguments.out:
            builder.load(root, folders_to_draw(arguments, root))
        if arguments.sheet:
            previews.contact_sheet(root, arguments.sheet, arguments.picture, arguments.zoom)
        elif arguments.preview:
            previews.preview(arguments.preview, arguments.picture, arguments.clip, arguments.time, arguments.skin,
                             arguments.guides, arguments.zoom)
    except (builder.Refusal, ContentError) as refusal:
        sys.exit(str(refusal))


if __name__ == "__main__":
    main()
