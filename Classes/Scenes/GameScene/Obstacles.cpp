/*
 * Turns the map's piece and obstacle codes into nodes on the board, and finds ice, webs and wooden
 * boards again by their tags. addPiece has to fill a cell before initObstacle reads its obstacle
 * code, because gifts, specials and colour changes are applied to the piece already there. Covers,
 * boards and altered pieces are also collected in lateComers_. Gifts and loot pass through
 * bookAward, which numbers them in map order so that a board rebuilt for a revive does not offer a
 * taken one again.
 */
#include "Core/Global.h"
#include "Objects/Candy.h"
#include "Rules/BoardShape.h"
#include "Scenes/GameScene/GameScene.h"
#include "engine/base/Chance.h"

#include <array>

namespace tilewander {
namespace {

/// Pieces leave a margin in their cell; obstacles fill it.
constexpr float pieceShare = 0.9f;
constexpr float wholeCell = 1;
constexpr int pieceZ = 1;
// Within candyBatch_ this puts bombs, stones, loot, webs and boards above the plain pieces.
constexpr int objectZ = 2;
// Counts within obstacleLayer_, so it is not weighed against objectZ.
constexpr int iceZ = 2;

/// The codes of the map's layer of pieces that make more than a plain piece.
enum PieceCode { ColourBombCode = 7, VirusCode = 8, StoneCode = 9, FirstLootCode = 10, LastLootCode = 18 };

/// The codes of the map's layer of obstacles.
enum ObstacleCode {
    IceCode = 1,
    GiftCode = 2,
    BoardBelowCode = 3,
    BoardLeftCode = 4,
    WebCode = 5,
    BoardAboveCode = 6,
    ColourChangeCode = 7,
    BoardRightCode = 8,
    RowClearCode = 9,
    ColumnClearCode = 10,
    BombCode = 11,
};

// Recipe for one loot code: the Candy method that converts the piece, the argument for it, and the
// item the piece then carries.
struct Loot {
    void (Candy::*convert)(int kind);
    int kind;
    ItemId item;
};

/// The loot codes 10 to 17, in order; 18 is the eggs.
constexpr std::array<Loot, 8> lootOfCode{{
    {&Candy::beJewel, 0, ItemId::LargeDiamondJewel},
    {&Candy::beJewel, 1, ItemId::SmallDiamondJewel},
    {&Candy::beJewel, 2, ItemId::LargeCoinJewel},
    {&Candy::beJewel, 3, ItemId::SmallCoinJewel},
    {&Candy::beSkillBook, 0, ItemId::LargeSkillBook},
    {&Candy::beSkillBook, 1, ItemId::MediumSkillBook},
    {&Candy::beExp, 0, ItemId::LargePotion},
    {&Candy::beExp, 1, ItemId::MediumPotion},
}};

// Takes codes 10 to 18 only, as the table is indexed without a check: code 13 reads entry 3, the
// small coin jewel. Eggs have no entry and are given no item here.
void makeLoot(Candy& piece, int code) {
    if (code == LastLootCode) {
        piece.beEggs();
        return;
    }
    const Loot& loot = lootOfCode[static_cast<std::size_t>(code - FirstLootCode)];
    (piece.*loot.convert)(loot.kind);
    piece.setLoot({loot.item, 1});
}

} // namespace

// Code 0 leaves the cell empty, 7 to 18 go to initObstacleOthers, and any other code is used
// directly as the CandyType.
void GameScene::addPiece(int cell, int code) {
    if (code == 0)
        return;
    if (code >= ColourBombCode && code <= LastLootCode) {
        initObstacleOthers(code, cell);
        return;
    }
    if (Candy* piece = makeCandy(CandyType{code}, cell, pieceShare)) {
        piece->setOpacity(0);
        candyBatch_->addChild(piece, pieceZ);
    }
}

void GameScene::initObstacleOthers(int code, int cell) {
    // The colour is just a starting point; the switch below turns the object into what its code
    // asks for.
    Candy* object = makeCandy(CandyType::FirstColour, cell, wholeCell);
    if (!object)
        return;
    // The roll starts at 0, hence the + 1: colour codes begin at 1, and 0 would leave a hole in
    // the board.
    if (code >= FirstLootCode && !bookAward(*object)) {
        // Taken before the revive: a plain piece of any colour stands in its place.
        addPiece(cell, chance::roll(colourCount) + 1);
        return;
    }
    object->setOpacity(0);
    candyBatch_->addChild(object, objectZ);
    switch (code) {
    case ColourBombCode: object->beSeXiao(); break;
    case VirusCode: object->beVirus(); break;
    case StoneCode: object->beStone(); break;
    default:
        makeLoot(*object, code);
        ++lootItemCount_;
        break;
    }
}

// Gives the piece the next award number, or returns false if that award was taken before the
// revive. With giftTaken_ at {0, 1, 0}, a rebuild books the first and third and refuses the
// second. The number moves on in both cases; otherwise every later award would be matched with the
// wrong entry.
bool GameScene::bookAward(Candy& piece) {
    const auto entry = static_cast<std::size_t>(giftIndex_);
    const bool known = entry < giftTaken_.size();
    if (reviving_ && known && giftTaken_[entry] == 1) {
        ++giftIndex_;
        return false;
    }
    piece.setBoardAwardIdx(giftIndex_);
    if (!known)
        giftTaken_.push_back(0);
    ++giftIndex_;
    return true;
}

void GameScene::initObstacle(int code, int cell) {
    using namespace CellTagOffset;
    switch (code) {
    case IceCode: {
        Candy* cover = makeCandy(CandyType::FirstColour, cell, wholeCell);
        if (!cover)
            break;
        // iceAt looks for this sum of cell and offset, so the cover can share a cell with its
        // piece without sharing its tag.
        cover->setTag(cell + ice);
        cover->beBingkuai();
        // Added light: the piece under the ice keeps its colour.
        cover->setBlendMode(BlendMode::Additive);
        cover->setOpacity(0);
        obstacleLayer_->addChild(cover, iceZ);
        lateComers_.emplace_back(cover);
        break;
    }
    case WebCode: {
        Candy* strands = makeCandy(CandyType::FirstColour, cell, wholeCell);
        if (!strands)
            break;
        strands->setTag(cell + web);
        strands->setOpacity(0);
        candyBatch_->addChild(strands, objectZ);
        strands->beZhiZhuWang();
        lateComers_.emplace_back(strands);
        break;
    }
    case BoardBelowCode: addWoodenBoard(cell, rules::down, boardBottom); break;
    case BoardLeftCode: addWoodenBoard(cell, rules::left, boardLeft); break;
    case BoardAboveCode: addWoodenBoard(cell, rules::up, boardTop); break;
    case BoardRightCode: addWoodenBoard(cell, rules::right, boardRight); break;
    default:
        // The remaining codes change the piece itself, so on an empty cell they do nothing.
        if (Candy* piece = candyAt(cell))
            dressPiece(code, *piece);
        break;
    }
}

void GameScene::addWoodenBoard(int cell, rules::Step edge, int tagOffset) {
    Candy* board = makeCandy(CandyType::FirstColour, cell, wholeCell);
    if (!board)
        return;
    const float half = cellWidth_ / 2;
    // Moves the board from the middle of the cell to its edge, half a cell away. Rows are negated
    // because they count downwards while y grows upwards.
    board->setPosition(getCandyOrigPos(cell) +
                       Point{static_cast<float>(edge.cols) * half, static_cast<float>(-edge.rows) * half});
    board->setTag(cell + tagOffset);
    board->beHMuBan(edge.cols == 0);
    board->setOpacity(0);
    candyBatch_->addChild(board, objectZ);
    lateComers_.emplace_back(board);
}

void GameScene::dressPiece(int code, Candy& piece) {
    // Only a plain colour can be wrapped, made special or set changing; the map's other pieces stay as they
    // are.
    if (!isColour(piece.getType()) || piece.getFlag() != CandyFlag::Plain)
        return;
    switch (code) {
    case GiftCode:
        // A gift already taken leaves the piece a plain colour, and giftCount_ does not count it.
        if (!bookAward(piece))
            return;
        piece.beGift();
        ++giftCount_;
        break;
    case ColourChangeCode:
        piece.beColorChange();
        // checkCandyForDestroy passes over pieces without this mark unless the player moved them,
        // so the changing piece is a candidate from the first sweep.
        piece.setNewHere(true);
        break;
    case RowClearCode: piece.beRowXiao(true); break;
    case ColumnClearCode: piece.beColXiao(true); break;
    case BombCode: piece.beZhaDan(true); break;
    default: return; // Not a code of this layer.
    }
    if (code != ColourChangeCode)
        piece.setOpacity(0);
    lateComers_.emplace_back(&piece);
}

// Null when there is no ice, no layer yet, or a negative cell, which with the offset added could
// name some other tag.
Candy* GameScene::iceAt(int cell) const {
    return obstacleLayer_ && cell >= 0 ? obstacleLayer_->getChildByTag<Candy>(cell + CellTagOffset::ice)
                                       : nullptr;
}

Candy* GameScene::webAt(int cell) const {
    return candyBatch_ && cell >= 0 ? candyBatch_->getChildByTag<Candy>(cell + CellTagOffset::web) : nullptr;
}

void GameScene::ice_clear(int cell) {
    if (Candy* ice = iceAt(cell))
        clearCandy(ice);
}

bool GameScene::isHasObsBetweenTwoCandies(int a, int b) const {
    return rules::obstacleBetween(snapshot(), a, b);
}

// Gives a shift of 14, scaled, pointing back from `b` towards `a` when a wooden board lies between
// them. It is zero when the cells are not neighbours or nothing separates them.
Point GameScene::muBanOffset(int a, int b) const {
    using namespace CellTagOffset;
    const auto step = grid_.stepBetween(a, b);
    if (!step || !candyBatch_)
        return {};
    const float s = 14 * Global::toIns()->getimageScale();
    const auto hasBoard = [&](int first, int second) {
        return candyBatch_->getChildByTag(first) || candyBatch_->getChildByTag(second);
    };
    // The shared edge may be recorded on either cell, as the bottom of the upper one or the top of
    // the lower one, so both tags are tried.
    if (*step == rules::up)
        return hasBoard(b + boardBottom, a + boardTop) ? Point{0, -s} : Point{};
    if (*step == rules::down)
        return hasBoard(a + boardBottom, b + boardTop) ? Point{0, s} : Point{};
    if (*step == rules::left)
        return hasBoard(a + boardLeft, b + boardRight) ? Point{s, 0} : Point{};
    return hasBoard(b + boardLeft, a + boardRight) ? Point{-s, 0} : Point{};
}

} // namespace tilewander
