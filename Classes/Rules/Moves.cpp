/*
 * Finds the exchanges that count on a board, and plans a reshuffle that deals one. shapesFrom
 * supplies the geometry for both: movesFrom checks the colours in its shapes, while planReshuffle
 * rolls for one shape and lets deal send three like pieces there. The board is never changed here;
 * a plan only says where each piece goes.
 */
#include "Rules/Moves.h"

#include "Rules/Match.h"

#include <algorithm>

namespace tilewander::rules {
namespace {

/// A piece at `from` that steps to `to` and there lines up with two others.
struct Shape {
    int from, to, first, second;
};

// Asks only that the two partner cells hold pieces, whatever their colours. A step right from row
// 2, column 2 lands in column 3 and looks at columns 4 and 5, at the two cells above, the two
// below, and one on each side. The way back is left out, as the piece itself came from there.
std::vector<Shape> shapesFrom(const Board& board, int cell) {
    std::vector<Shape> shapes;
    for (const Step step : {left, right, up, down}) {
        const int to = board.beside(cell, step);
        if (board.isBlocked(cell, to))
            continue;
        const Step back = step.rows == 0 ? up : left;
        const Step forth = back * -1;
        for (const auto& [a, b] :
             {std::pair{step, step * 2}, {back, back * 2}, {forth, forth * 2}, {back, forth}}) {
            const Shape shape{cell, to, board.beside(to, a), board.beside(to, b)};
            if (board[shape.first].piece && board[shape.second].piece)
                shapes.push_back(shape);
        }
    }
    return shapes;
}

bool combines(const Board& board, const Piece& piece, const Piece& other) {
    if (piece.flag == CandyFlag::ColourBomb) {
        // The exchange gives back loot, and a special of a colour that no plain piece has any more.
        if (isLoot(other.type))
            return false;
        return !isLineOrBomb(other.flag) || hasPlainOfType(board, other.type);
    }
    return isLineOrBomb(piece.flag) && isLineOrBomb(other.flag);
}

std::vector<Move> movesFrom(const Board& board, int cell) {
    const auto& piece = board[cell].piece;
    if (!piece || piece->type == CandyType::Spent)
        return {};

    std::vector<Move> moves;
    for (const Step step : sides) {
        const int to = board.beside(cell, step);
        // isBlocked has to be asked first: `combines` reads the neighbour's piece, which must
        // exist.
        if (!board.isBlocked(cell, to) && combines(board, *piece, *board[to].piece))
            moves.push_back({cell, to, {cell, to}});
    }
    // Neither kind can be counted on to line up by colour, so only the combinations above are
    // moves for it.
    if (piece->flag == CandyFlag::ColourBomb || piece->changesColour)
        return moves;

    const auto isAlike = [&](int other) {
        return board[other].piece->type == piece->type && !board[other].piece->changesColour;
    };
    for (const auto& [from, to, first, second] : shapesFrom(board, cell)) {
        // Keeps one move for each neighbour: a combination found above wins over a line, and an
        // earlier shape over a later one.
        if (isAlike(first) && isAlike(second) && std::ranges::count(moves, to, &Move::to) == 0)
            moves.push_back({from, to, {from, first, second}});
    }
    return moves;
}

/// The first three pieces of the lowest colour that has so many. Those that change colour cannot be relied
/// on.
std::optional<std::array<int, 3>> threeOfAColour(const Board& board, const std::vector<int>& cells) {
    for (int colour = 1; colour <= colourCount; ++colour) {
        std::vector<int> alike;
        std::ranges::copy_if(cells, std::back_inserter(alike), [&](int cell) {
            return board[cell].piece->type == CandyType{colour} && !board[cell].piece->changesColour;
        });
        if (alike.size() >= 3)
            return std::array{alike[0], alike[1], alike[2]};
    }
    return std::nullopt;
}

/// Exchanges the sources into the shape, then deals every other place at random.
void deal(Reshuffle& plan, const Roll& roll) {
    const std::vector<int>& movable = plan.from;
    const auto positionOf = [&](int cell) {
        return static_cast<int>(std::ranges::find(movable, cell) - movable.begin());
    };
    for (std::size_t k = 0; k < 3; ++k) {
        plan.sourceAt[k] = positionOf(plan.sources[k]);
        plan.shapeAt[k] = positionOf(plan.shape[k]);
    }
    // A source that already stands in the shape has been moved by an earlier exchange; the exchange that
    // would have used its place uses the one it went to.
    auto& [f0, f1, f2] = plan.sourceAt;
    auto [t0, t1, t2] = plan.shapeAt;
    // Say the sources are at positions 4, 7 and 9 and the shape at 2, 4 and 8. The first exchange
    // leaves place 4 at index 2, so t1 becomes 2, and exchanging 7 with 2 sends the second source
    // to place 4. The order of the tests matters, as the last one may have to follow a t2 that was
    // just changed.
    if (f0 == t1)
        t1 = t0;
    if (f0 == t2)
        t2 = t0;
    if (f1 == t2)
        t2 = t1;
    plan.shapeUsed = {t0, t1, t2};

    auto& to = plan.to;
    const auto exchange = [&](int a, int b) {
        std::swap(to[static_cast<std::size_t>(a)], to[static_cast<std::size_t>(b)]);
    };
    exchange(f0, t0);
    exchange(f1, t1);
    exchange(f2, t2);
    const std::array fixed{f0, f1, f2, t0, t1, t2};
    const auto isFixed = [&](int position) { return std::ranges::count(fixed, position) > 0; };
    const int count = static_cast<int>(to.size());
    for (int at = 0; at < count; ++at) {
        using enum Reshuffle::Draw::Outcome;
        // Each position spends one roll and adds one draw, even when it is held. `with` may equal
        // `at`, which leaves the piece where it is.
        const int with = at + roll(count - at);
        const auto outcome = isFixed(at) ? AtHeld : isFixed(with) ? WithHeld : Exchanged;
        if (outcome == Exchanged)
            exchange(at, with);
        plan.draws.push_back({at, with, outcome});
    }
}

} // namespace

std::optional<Move> findMove(const Board& board, int cell) {
    auto moves = movesFrom(board, cell);
    return moves.empty() ? std::nullopt : std::optional(std::move(moves.front()));
}

std::vector<Move> allMoves(const Board& board) {
    std::vector<Move> moves;
    for (int cell = 0; cell < board.size(); ++cell)
        std::ranges::move(movesFrom(board, cell), std::back_inserter(moves));
    return moves;
}

std::optional<Reshuffle> planReshuffle(const Board& board, const Roll& roll) {
    std::vector<int> movable;
    std::vector<Shape> shapes;
    for (int cell = 0; cell < board.size(); ++cell) {
        if (!board[cell].piece || board.hasObstacle(cell))
            continue;
        movable.push_back(cell);
        // deal looks up the shape's cells in `movable`, which holds no cell with an obstacle, so
        // such shapes must not get through.
        std::ranges::copy_if(shapesFrom(board, cell), std::back_inserter(shapes), [&](const Shape& shape) {
            return !board.hasObstacle(shape.first) && !board.hasObstacle(shape.second);
        });
    }
    const auto three = threeOfAColour(board, movable);
    // Without a shape the roll below would be asked for a number out of none.
    if (!three || shapes.empty())
        return std::nullopt;

    const Shape shape = shapes[static_cast<std::size_t>(roll(static_cast<int>(shapes.size())))];
    Reshuffle plan{
        .from = movable, .to = movable, .sources = *three, .shape = {shape.from, shape.first, shape.second}};
    deal(plan, roll);
    return plan;
}

} // namespace tilewander::rules
