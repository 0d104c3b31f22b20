"""The command line."""
import argparse
import sys
from pathlib import Path

from .build import Build
from .job import BakeError, Settings

_PROJECT = Path(__file__).resolve().parents[2]


def _parse_arguments():
    parser = argparse.ArgumentParser(prog="tools/bake/run", description="Bakes content/ and draws previews of it.")
    parser.add_argument("--content", type=Path, default=_PROJECT / "content", help="the sources")
    parser.add_argument("--data", type=Path, default=_PROJECT / "build/release/data", help="the packaged data")
    parser.add_argument("--key", default="development-key-1", help="the key of the wrapped files")
    commands = parser.add_subparsers(dest="command", required=True)
    commands.add_parser("all", help="bring the packaged data up to date")
    show = commands.add_parser("show", help="draw a source, or baked pictures, to a PNG")
    show.add_argument("names", nargs="+", help="sources, then patterns of the pictures or movements to show")
    show.add_argument("-o", "--output", type=Path, default=_PROJECT / "build/preview.png")
    show.add_argument("-s", "--scale", type=float, default=1, help="pixels per design unit")
    show.add_argument("-n", "--frames", type=int, default=8, help="frames in the strip of a movement")
    show.add_argument("-b", "--background", default="#56608f")
    return parser.parse_args()


def main():
    arguments = _parse_arguments()
    settings = Settings(arguments.content.resolve(), arguments.data.resolve(), arguments.key)
    try:
        if arguments.command == "show":
            from .preview.contact import show  # Slow to import, and an unchanged bake must be quick.

            show(settings, arguments)
        elif baked := Build(settings).run():
            print(f"Baked {baked} source{'s' * (baked != 1)}")
    except BakeError as error:
        print(error, file=sys.stderr)
        return 1
    return 0
