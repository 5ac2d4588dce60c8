#!/usr/bin/env python3
"""Builds the game's assets from the folders beside this file."""
import argparse
import os
import sys
from pathlib import Path

from kit import builder


def parse_arguments():
    cache_home = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache")
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, metavar="DIR", help="the assets folder to bring up to date")
    parser.add_argument("--only", metavar="FOLDER", help="make only what this folder or file declares")
    parser.add_argument("--content", type=Path, metavar="DIR", default=Path(__file__).parent, help="the sources")
    parser.add_argument("--cache", type=Path, metavar="DIR", default=cache_home / "pellora-content",
                        help="where rendered files are kept between builds")
    return parser.parse_args()


def main():
    arguments = parse_arguments()
    root = arguments.content.resolve()
    try:
        if arguments.out:
            builder.build(root, arguments.out, arguments.cache, arguments.only)
        else:
            builder.load(root)
    except builder.Refusal as refusal:
        sys.exit(str(refusal))


if __name__ == "__main__":
    main()
