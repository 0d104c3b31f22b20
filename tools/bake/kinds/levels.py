"""Level maps from text grids; see docs/formats/levels.md."""
import itertools
import random
import re
from dataclasses import dataclass

from ..job import BakeError, compact_json

_BOARD_SIDE = 476
_STEPS = 30  # The map format carries a step count that the battle does not use.
_COLORS = range(1, 7)
_DEALS = 500
_HOLE, _ANY_COLOR = "_", "."
_LOOT = ("J1", "J2", "J3", "J4", "B1", "B2", "E1", "E2", "G")
_PIECES = {
    **{str(code): code for code in range(7)},
    **{"*": 7, "V": 8, "S": 9, _HOLE: 0, _ANY_COLOR: None},
    **{name: 10 + index for index, name in enumerate(_LOOT)},
}
_COVERS = {"": 0, "i": 1, "g": 2, "v": 3, "<": 4, "w": 5, "^": 6, "c": 7, ">": 8, "-": 9, "|": 10, "!": 11}
_SPAWN, _EXIT = "+", "x"
_ROLES = {"": 0, _EXIT: 1, _SPAWN: 2}
_CELL = re.compile("".join(f"({'|'.join(map(re.escape, names))})" for names in (_PIECES, _COVERS, _ROLES)))


@dataclass
class _Cell:
    piece: str
    cover: str
    role: str


def _read_cell(word):
    match = _CELL.fullmatch(word)
    if not match or (match[1] == _HOLE and word != _HOLE):
        raise BakeError(f"cannot read the cell {word!r}")
    return _Cell(*match.groups())


def _assign_roles(cells):
    """Unless the grid marks its own, each column spawns at its top and has an exit at its bottom."""
    for role, end in ((_SPAWN, min), (_EXIT, max)):
        if not any(cell.role == role for cell in cells.values()):
            for column in {column for _, column in cells}:
                cell = cells[end(place for place in cells if place[1] == column)]
                cell.role = cell.role or role


def _in_run(pieces, place):
    """Whether the piece at `place` is one of three in a line."""
    row, column = place
    return pieces[place] in _COLORS and any(
        all(pieces.get((row + down * step, column + right * step)) == pieces[place] for step in range(first, first + 3))
        for down, right in ((0, 1), (1, 0))
        for first in (-2, -1, 0)
    )


def _has_move(pieces, cells):
    """Whether swapping two uncovered pieces makes a run of uncovered pieces."""
    free = {place: piece for place, piece in pieces.items() if piece in _COLORS and not cells[place].cover}
    for first in free:
        for second in ((first[0] + 1, first[1]), (first[0], first[1] + 1)):
            if second in free and free[first] != free[second]:
                swapped = {**free, first: free[second], second: free[first]}
                if _in_run(swapped, first) or _in_run(swapped, second):
                    return True
    return False


def _deal(cells, seed):
    """Place -> piece code, with the open colours chosen so that there is no run yet but there is a move."""
    given = {place: _PIECES[cell.piece] for place, cell in cells.items()}
    open_places = [place for place, piece in given.items() if piece is None]
    chance = random.Random(seed)
    for _ in range(_DEALS):
        pieces = dict(given)
        for place in open_places:
            pieces[place] = chance.choice([color for color in _COLORS if not _in_run({**pieces, place: color}, place)])
        if not open_places or _has_move(pieces, cells):
            return pieces
    raise BakeError("no choice of colours gives a first move")


def _describe(number, grid):
    if not grid or any(len(row) != len(grid[0]) for row in grid):
        raise BakeError("its rows must be equally long")
    rows, columns = range(len(grid)), range(len(grid[0]))
    cells = {(row, column): _read_cell(grid[row][column]) for row, column in itertools.product(rows, columns)}
    cells = {place: cell for place, cell in cells.items() if cell.piece != _HOLE}
    _assign_roles(cells)
    layers = {
        "layer1": {place: 1 + sum(place) % 2 for place in cells},
        "layer2": {place: _ROLES[cell.role] for place, cell in cells.items()},
        "layer3": _deal(cells, number),
        "layer4": {place: _COVERS[cell.cover] for place, cell in cells.items()},
    }
    cell_side = _BOARD_SIDE // max(len(rows), len(columns))
    return {
        "step_number": _STEPS,
        "map_row": len(rows),
        "map_col": len(columns),
        "grid_width": cell_side,
        "grid_height": cell_side,
        **{name: [[codes.get((r, c), 0) for c in columns] for r in rows] for name, codes in layers.items()},
    }


def scramble(plain):
    """Swaps each pair of neighbouring bytes, then reverses them all."""
    return b"".join(plain[at : at + 2][::-1] for at in range(0, len(plain), 2))[::-1]


def bake(job):
    levels = []
    for line in job.text().splitlines():
        words = line.partition("#")[0].split()
        if words[:1] == ["level"]:
            levels.append((int(words[1]), []))
        elif words and not levels:
            raise BakeError(f"{line!r} comes before the first level")
        elif words:
            levels[-1][1].append(words)
    for number, grid in levels:
        try:
            job.write(f"config/Map/level{number}.map", scramble(compact_json(_describe(number, grid)).encode()))
        except BakeError as error:
            raise BakeError(f"level {number}: {error}") from None
