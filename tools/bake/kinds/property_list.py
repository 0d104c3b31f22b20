"""The game's property list; see docs/formats/tables.md."""
import plistlib


def bake(job):
    job.write(f"config/{job.name}.plist", plistlib.dumps(job.yaml()))
