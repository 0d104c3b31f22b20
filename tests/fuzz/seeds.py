#!/usr/bin/env python3
"""Gathers a seed folder for each fuzz target from the packaged data.

The readers are fed plain bytes, which the game's unwrapping lets through as they are, so the seeds are
unwrapped here; the wrapped-file target gets the small wrapped files themselves.
"""

import argparse
import shutil
import struct
import sys
import zlib
from pathlib import Path

SIGNATURE = b"DAT1"
DELTA = 0x9E3779B9
MASK = 0xFFFFFFFF
WRAPPED_SEEDS = 24  # The smallest wrapped files; the large ones only slow the fuzzer down.
LARGEST_SEED = 256 * 1024

# Target: the packaged files that are its seeds.
TARGETS = {
    "map": "config/Map/*.map",
    "table": "config/*.json",
    "propertylist": "**/*.plist",
    "layout": "Scenes/*.json",
    "armature": "**/*.ExportJson",
}


def decipher_words(words, key):
    """Undoes XXTEA over at least two 32-bit words, with a key of four."""
    words = list(words)
    count = len(words)
    total = ((6 + 52 // count) * DELTA) & MASK
    y = words[0]
    while total:
        shift = (total >> 2) & 3
        for index in range(count - 1, -1, -1):
            z = words[index - 1]
            mixed = (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((total ^ y) + (key[(index & 3) ^ shift] ^ z))
            y = words[index] = (words[index] - mixed) & MASK
        total = (total - DELTA) & MASK
    return words


def unwrap(data, key):
    if not data.startswith(SIGNATURE):
        return data
    size, _ = struct.unpack_from("<II", data, len(SIGNATURE))
    payload = data[len(SIGNATURE) + 8 : len(SIGNATURE) + 8 + size]
    layout = f"<{len(payload) // 4}I"
    key_words = struct.unpack("<4I", key.encode()[:16].ljust(16, b"\0"))
    block = struct.pack(layout, *decipher_words(struct.unpack(layout, payload), key_words))
    (packed_size,) = struct.unpack_from("<I", block, len(block) - 4)
    return zlib.decompress(block[:packed_size])


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("data", type=Path, help="the packaged data")
    parser.add_argument("out", type=Path, help="gets a folder for each target")
    parser.add_argument("--key", default="development-key-1", help="of the wrapped files")
    parser.add_argument("--profile", type=Path, help="a saved profile, the profile target's seed")
    arguments = parser.parse_args()

    for target, pattern in TARGETS.items():
        folder = arguments.out / target
        folder.mkdir(parents=True, exist_ok=True)
        for path in arguments.data.glob(pattern):
            plain = unwrap(path.read_bytes(), arguments.key)
            if len(plain) <= LARGEST_SEED:
                (folder / path.name).write_bytes(plain)

    wrapped = sorted((p for p in arguments.data.rglob("*") if p.is_file() and p.read_bytes()[:4] == SIGNATURE),
                     key=lambda p: p.stat().st_size)
    folder = arguments.out / "wrappedfile"
    folder.mkdir(parents=True, exist_ok=True)
    for path in wrapped[:WRAPPED_SEEDS]:
        shutil.copy(path, folder / path.name)

    folder = arguments.out / "profile"
    folder.mkdir(parents=True, exist_ok=True)
    if arguments.profile:
        shutil.copy(arguments.profile, folder / "profile.sav")
    return 0


if __name__ == "__main__":
    sys.exit(main())
