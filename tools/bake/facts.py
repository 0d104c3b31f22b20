"""Inputs that are not single files. Each is a text worked out from the settings; see `Job.fact`."""
import re

_TEXT_FILES = (".yaml", ".svg", ".cpp", ".h")


def common_characters():
    """ASCII, and the punctuation and everyday characters of GB 2312."""
    rows = (0xA1, 0xA3, *range(0xB0, 0xD8))
    chinese = "".join(bytes((row, cell)).decode("gb2312", "ignore") for row in rows for cell in range(0xA1, 0xFF))
    return set(map(chr, range(0x20, 0x7F))) | set(chinese)


def _rare_characters(settings):
    found = set()
    for folder in (settings.content, settings.content.parent / "Classes"):
        for path in folder.rglob("*"):
            if path.suffix in _TEXT_FILES and not (data := path.read_bytes()).isascii():
                found.update(re.findall(r"[^\x00-\x7f]", data.decode(errors="ignore")))
    return "".join(sorted(found - common_characters()))


FACTS = {"key": lambda settings: settings.key, "rare characters": _rare_characters}
