"""The wrapper of packaged files: a header, then a zlib stream enciphered with XXTEA."""
import struct
import zlib

_SIGNATURE = b"DAT1"
_DELTA = 0x9E3779B9
_MASK = 0xFFFFFFFF


def encipher_words(words, key):
    """XXTEA over at least two 32-bit words, with a key of four."""
    words, total, z = list(words), 0, words[-1]
    for _ in range(6 + 52 // len(words)):
        total = (total + _DELTA) & _MASK
        for index in range(len(words)):
            y = words[(index + 1) % len(words)]
            key_word = key[(index ^ (total >> 2)) & 3]
            mixed = (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((total ^ y) + (key_word ^ z))
            z = words[index] = (words[index] + mixed) & _MASK
    return words


def wrap(plain, key):
    packed = zlib.compress(plain, 9)
    block = packed + bytes(-len(packed) % 4) + struct.pack("<I", len(packed))
    layout = f"<{len(block) // 4}I"
    key_words = struct.unpack("<4I", key.encode()[:16].ljust(16, b"\0"))
    payload = struct.pack(layout, *encipher_words(struct.unpack(layout, block), key_words))
    return _SIGNATURE + struct.pack("<II", len(payload), len(plain)) + payload
