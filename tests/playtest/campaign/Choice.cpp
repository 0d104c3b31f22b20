/*
 * Rates exchanges one move deep and picks the highest. An exchange of two pieces that combine gets
 * a fixed worth; any other is tried on a copy of the board, and the matches at its two ends are
 * added up. What falls in afterwards is not simulated.
 */
#include "playtest/campaign/Choice.h"

#include "Rules/Match.h"

namespace playtest::campaign {

using namespace tilewander;
using namespace tilewander::rules;

namespace {

// A special is worth what it may clear later; setting two off together is worth most.
constexpr int lineWorth = 8;
constexpr int bombWorth = 10;
constexpr int colourBombWorth = 20;
constexpr int chargedPiece = 2;

int combinationWorth(Combination combination) {
    switch (combination) {
    case Combination::TwoColourBombs: return 60;
    case Combination::ColourBomb: return 40;
    case Combination::LineAndBomb: return 36;
    case Combination::TwoBombs: return 30;
    case Combination::TwoLines: return 26;
    case Combination::None: break;
    }
    return 0;
}

int specialWorth(CandyFlag flag) {
    switch (flag) {
    case CandyFlag::RowClear:
    case CandyFlag::ColumnClear: return lineWorth;
    case CandyFlag::Bomb: return bombWorth;
    case CandyFlag::ColourBomb: return colourBombWorth;
    case CandyFlag::Plain: break;
    }
    return 0;
}

// The range check comes first so that a charge outside the six colours never equals a piece type
// by number alone.
bool feeds(const Piece& piece, AngerType charges) {
    return charges >= AngerType::Colour1 && charges <= AngerType::Colour6 &&
           toInt(piece.type) == toInt(charges);
}

/// The worth of the match that the piece now in the cell makes, if any.
int matchWorth(const Board& board, int cell, AngerType charges) {
    const auto verdict = judgeMatch(board, cell);
    if (!verdict)
        return 0;
    const Piece& piece = *board[cell].piece;
    // With two others, nothing earned and no specials among them, the worth is 1 + 2 = 3; if the
    // colour feeds the hero, 2 * 3 more makes 9.
    int worth = 1 + static_cast<int>(verdict->others.size()) + specialWorth(verdict->earns);
    if (feeds(piece, charges))
        worth += chargedPiece * (1 + static_cast<int>(verdict->others.size()));
    for (const int other : verdict->others)
        if (const auto& met = board[other].piece)
            worth += specialWorth(met->flag);
    return worth;
}

} // namespace

// Both cells must hold a piece, as they are read unchecked.
int scoreMove(const Board& board, const Move& move, AngerType charges) {
    const Piece& a = *board[move.from].piece;
    const Piece& b = *board[move.to].piece;
    if (const Combination combination = combinationOf(a, b); combination != Combination::None)
        return combinationWorth(combination);
    Board after = board;
    std::swap(after.cells[static_cast<std::size_t>(move.from)].piece,
              after.cells[static_cast<std::size_t>(move.to)].piece);
    // Either piece may make the match in its new cell; an end without one adds 0.
    return matchWorth(after, move.from, charges) + matchWorth(after, move.to, charges);
}

std::optional<Scored> bestMove(const Board& board, AngerType charges) {
    std::optional<Scored> best;
    for (Move& move : allMoves(board)) {
        const int score = scoreMove(board, move, charges);
        // The larger row number of the two cells, so an exchange between rows 2 and 3 counts as 3.
        const auto lowest = [&](const Move& m) { return std::max(board.rowOf(m.from), board.rowOf(m.to)); };
        // On a full tie the move found first stays.
        if (!best || score > best->score || (score == best->score && lowest(move) > lowest(best->move)))
            best = Scored{std::move(move), score};
    }
    return best;
}

} // namespace playtest::campaign
