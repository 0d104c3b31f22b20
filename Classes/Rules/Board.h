#pragma once

#include <array>
#include <optional>
#include <vector>

namespace tilewander {

/// What a piece is. 1 to 6 are the colours.
enum class CandyType {
    Spent = -1, ///< Removed already, and waiting to leave the board.
    FirstColour = 1,
    LastColour = 6,
    ColourBomb = 9,
    Virus = 10,
    Stone = 11,
    FirstJewel = 12,
    FirstSkillBook = 16,
    FirstExp = 18,
    Eggs = 20,
};

/// What a piece does when it is removed.
enum class CandyFlag { Plain = 1, RowClear, ColumnClear, ColourBomb, Bomb };

constexpr int colourCount = 6;

constexpr bool isColour(CandyType type) {
    return type >= CandyType::FirstColour && type <= CandyType::LastColour;
}

constexpr bool isLoot(CandyType type) {
    return type >= CandyType::FirstJewel && type <= CandyType::Eggs;
}

/// A stone or a virus, which the player cannot move.
constexpr bool isImmovable(CandyType type) {
    return type == CandyType::Stone || type == CandyType::Virus;
}

constexpr bool isLine(CandyFlag flag) {
    return flag == CandyFlag::RowClear || flag == CandyFlag::ColumnClear;
}

constexpr bool isLineOrBomb(CandyFlag flag) {
    return isLine(flag) || flag == CandyFlag::Bomb;
}

} // namespace tilewander

namespace tilewander::rules {

/// A step on the board. Rows count down from the top.
struct Step {
    int rows = 0;
    int cols = 0;

    constexpr Step operator+(Step other) const { return {rows + other.rows, cols + other.cols}; }
    constexpr Step operator*(int times) const { return {rows * times, cols * times}; }
    bool operator==(const Step&) const = default;
};

constexpr Step up{-1, 0}, down{1, 0}, left{0, -1}, right{0, 1};
constexpr std::array<Step, 4> sides{up, down, left, right};

/// What every search answers for a place that is off the board.
constexpr int noCell = -1;

/// The numbering of a board's cells, row by row from the top left.
struct Grid {
    int rows = 0;
    int cols = 0;

    int size() const { return rows * cols; }
    int rowOf(int cell) const { return cell / cols; }
    int colOf(int cell) const { return cell % cols; }
    int cellAt(int row, int col) const {
        return row >= 0 && row < rows && col >= 0 && col < cols ? row * cols + col : noCell;
    }
    int beside(int cell, Step step) const { return cellAt(rowOf(cell) + step.rows, colOf(cell) + step.cols); }
    /// The step between two neighbours; nothing for any other pair.
    std::optional<Step> stepBetween(int from, int to) const;
};

struct Piece {
    CandyType type = CandyType::FirstColour;
    CandyFlag flag = CandyFlag::Plain;
    bool moving = false;
    bool marked = false;  ///< For the next sweep.
    bool claimed = false; ///< By a combination, which will set it off.
    bool changesColour = false;
};

struct Cell {
    bool hole = true;
    bool spawns = false;
    bool ice = false;
    bool web = false;
    std::array<bool, 4> walls{}; ///< A wooden board on the edge, in the order of `sides`.
    std::optional<Piece> piece{};
};

/// A picture of the board at one moment.
struct Board : Grid {
    std::vector<Cell> cells;

    /// Off the board, a hole.
    const Cell& operator[](int cell) const;
    /// Whether a wooden board stands on that edge of the cell, whichever of the two cells owns it.
    bool hasWall(int cell, Step side) const;
    /// Ice, a web, a stone or a virus.
    bool hasObstacle(int index) const;
    /// Whether two neighbours cannot be exchanged; true as well when either is empty.
    bool isBlocked(int a, int b) const;
};

} // namespace tilewander::rules
