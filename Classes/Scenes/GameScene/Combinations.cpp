#include "Objects/Candy.h"
#include "Rules/Match.h"
#include "Scenes/GameScene/GameScene.h"
#include "engine/base/Chance.h"

#include <algorithm>
#include <map>

// What two specials do when the player exchanges them with each other.
namespace tilewander {
namespace {

/// A colour bomb with a special: the pieces of that colour turn one after another, then go off in turn.
constexpr float firstTurn = 0.3f;
constexpr float turnGap = 0.2f;
constexpr float goOffGap = 0.25f;
/// How far the square that two bombs clear reaches from the cell.
constexpr int twoBombsReach = 2;
constexpr float fightAfterColours = 0.3f;

/// Two colour bombs draw their beams a little slower.
constexpr float waveBeam = 0.12f;

/// Two colour bombs clear the colours in pairs, 1 and 2 first.
float waveStart(int colour) {
    return 0.3f * static_cast<float>((colour - 1) / 2);
}

} // namespace

bool GameScene::combine(Candy& a, Candy& b) {
    using enum rules::Combination;
    switch (rules::combinationOf(a.getState(), b.getState())) {
    case TwoLines: combineLines(a, b); return true;
    case ColourBomb: {
        Candy& bomb = a.getFlag() == CandyFlag::ColourBomb ? a : b;
        Candy& other = &bomb == &a ? b : a;
        // A special of a colour that has no plain piece left would use the colour bomb up for nothing.
        if (other.getFlag() != CandyFlag::Plain && !rules::hasPlainOfType(snapshot(), other.getType()))
            return false;
        combineColourBomb(bomb, other);
        return true;
    }
    case LineAndBomb: combineLineAndBomb(a, b); return true;
    case TwoColourBombs: combineColourBombs(a, b); return true;
    case TwoBombs: combineBombs(a, b); return true;
    case None: break;
    }
    return false;
}

void GameScene::combineLines(Candy& a, Candy& b) {
    // One clears the row and the other the column, whichever way they were exchanged.
    const bool sameRow = grid_.rowOf(a.getTag()) == grid_.rowOf(b.getTag());
    a.setFlag(sameRow ? CandyFlag::ColumnClear : CandyFlag::RowClear);
    b.setFlag(sameRow ? CandyFlag::RowClear : CandyFlag::ColumnClear);
    a.setRemove(true);
    b.setRemove(true);
}

void GameScene::combineLineAndBomb(Candy& a, Candy& b) {
    for (Candy* piece : {&a, &b}) {
        piece->setFlag(CandyFlag::Plain);
        piece->setRemove(true);
    }
    for (const auto& [cell, flag] : rules::crossOfLines(snapshot(), a.getTag())) {
        if (Candy* piece = candyAt(cell)) {
            piece->become(flag, true);
            piece->setRemove(true);
        }
    }
}

void GameScene::combineBombs(Candy& a, Candy& b) {
    const int cell = a.getTag();
    a.setFlag(CandyFlag::Plain);
    b.setFlag(CandyFlag::Plain);
    for (const int corner : rules::diagonalNeighbours(grid_, cell)) {
        if (Candy* piece = candyAt(corner); piece && isColour(piece->getType()))
            piece->become(CandyFlag::Bomb, true);
    }
    // The sweep leaves viruses be, and a virus once marked would no longer be cleared beside a match.
    for (const int other : rules::squareAround(grid_, cell, twoBombsReach)) {
        if (Candy* piece = candyAt(other); piece && piece->getType() != CandyType::Virus)
            piece->setRemove(true);
    }
}

void GameScene::combineColourBomb(Candy& bomb, Candy& other) {
    const CandyType colour = other.getType();
    const CandyFlag kind = other.getFlag();
    if (kind == CandyFlag::Plain) {
        // The next sweep sets it off at once, and it clears that colour; its beams hold the board.
        bomb.setRemove(true);
        bomb.setType(colour);
        runAfter(firstTurn, [this] { setFightTrue(); });
        return;
    }

    Candies goOff;
    float wait = turnColour(colour, kind, goOff);
    other.setSpecialRemove(true);
    bomb.setRemove(true);
    bomb.setSpecialRemove(kind == CandyFlag::Bomb);
    bomb.setFlag(CandyFlag::Plain);
    removeCandy(&bomb);
    wait = setOffInTurn(goOff, wait);
    runAfter(wait, [this] { setFightTrue(); });
}

float GameScene::turnColour(CandyType colour, CandyFlag kind, Candies& turned) {
    float wait = firstTurn;
    for (const int cell : boardCells_) {
        Candy* piece = candyAt(cell);
        if (!piece || !isOnBoard(*piece) || piece->getType() != colour)
            continue;
        turned.emplace_back(piece);
        if (isLineOrBomb(piece->getFlag()))
            continue;
        const CandyFlag turn = kind == CandyFlag::Bomb ? CandyFlag::Bomb
                               : chance::roll(2) == 0  ? CandyFlag::RowClear
                                                       : CandyFlag::ColumnClear;
        boardEffect(wait, [this, piece = Ref<Candy>(piece), turn] {
            if (!isOnBoard(*piece))
                return;
            piece->become(turn, false);
            showBeSpecialCandyAni(*piece);
            isGiftCandy(piece);
        });
        wait += turnGap;
    }
    return wait;
}

float GameScene::setOffInTurn(const Candies& pieces, float wait) {
    // Held out of the sweep and of other lines until their turn comes.
    for (const Ref<Candy>& piece : pieces) {
        piece->setSpecialRemove(true);
        piece->setMove(true);
        boardEffect(wait, [this, piece] { removeCandy(piece); });
        wait += goOffGap;
    }
    return wait;
}

void GameScene::combineColourBombs(Candy& a, Candy& b) {
    for (Candy* bomb : {&a, &b}) {
        bomb->setFlag(CandyFlag::Plain);
        removeCandy(bomb);
    }
    std::map<CandyType, Candies> groups;
    for (const int cell : boardCells_) {
        Candy* piece = candyAt(cell);
        if (!piece || !isOnBoard(*piece))
            continue;
        const CandyType type = piece->getType();
        if (isColour(type) || type == CandyType::ColourBomb || type == CandyType::Stone)
            groups[type].emplace_back(piece);
    }
    const auto anyOf = [](const Candies& group) -> Candy& {
        return *group[static_cast<std::size_t>(chance::roll(static_cast<int>(group.size())))];
    };

    // The board holds still until the last colour has gone.
    unscheduleUpdate();
    float end = 0;
    for (int colour = toInt(CandyType::FirstColour); colour <= toInt(CandyType::LastColour); ++colour) {
        if (const Candies& group = groups[CandyType{colour}]; !group.empty())
            end = std::max(end, delColorCandy(anyOf(group), {.start = waveStart(colour), .beam = waveBeam}));
    }
    for (const Ref<Candy>& bomb : groups[CandyType::ColourBomb])
        removeCandy(bomb);
    if (const Candies& stones = groups[CandyType::Stone]; !stones.empty())
        end = std::max(end, delColorCandy(anyOf(stones), BeamTiming{}));
    boardEffect(end + fightAfterColours, [this] { setFightTrueAndUpdate(); });
}

void GameScene::setFightTrueAndUpdate() {
    fightPending_ = true;
    scheduleUpdate();
}

} // namespace tilewander
