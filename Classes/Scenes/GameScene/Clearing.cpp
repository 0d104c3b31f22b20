/*
 * Takes pieces off the board and hands out what they carry. removeCandy first lets ice absorb the
 * hit, then chooses by the piece's flag; a plain piece goes to burst, which hides it, pays it out
 * and marks it Spent, while clearCandy detaches the node a moment later. Both burst and clearCandy
 * can reach collectLoot, and the Spent mark keeps a piece from being paid twice. The outcome is
 * left in members such as fightPending_, recheckPending_ and touchEnabled_.
 */
#include "Core/MusicEngine.h"
#include "Core/UserData.h"
#include "Objects/Candy.h"
#include "Scenes/GameScene/BoardParticles.h"
#include "Scenes/GameScene/GameScene.h"
#include "Widgets/Effect.h"
#include "Widgets/Placing.h"
#include "config/EggsAwardConfig.h"
#include "engine/action/Actions.h"

#include <fmt/format.h>

// Every piece leaves the board through removeCandy: a plain one bursts, a special one sets off its effect,
// which removes further pieces the same way, so that chains of specials resolve by themselves.
namespace tilewander {
namespace {

constexpr int effectZ = 2;
constexpr int effectTag = 10;
constexpr int burstZ = 100;
/// A plain piece vanishes at once but holds its cell this long.
constexpr float clearDelay = 0.2f;
constexpr float burstStartScale = 0.8f;
constexpr float burstEndScale = 1.2f;
constexpr float burstTime = 0.6f;
constexpr float eggSpeed = 1.5f;

} // namespace

// A piece's tag is its cell, and the cell must name this very piece in return. That rejects one
// whose cell has since gone to another piece.
bool GameScene::isOnBoard(const Candy& piece) const {
    return !piece.isSpent() && candyBatch_ && piece.getParent() == candyBatch_ &&
           candyAt(piece.getTag()) == &piece;
}

void GameScene::removeCandy(Candy* piece) {
    // Chained effects can reach the same piece more than once; the later calls end here, since
    // burst has already made it Spent.
    if (!piece || !isOnBoard(*piece))
        return;
    // Done before the ice is tried, so a piece that survives under ice loses the selection too.
    if (piece->getTag() == selectedCell_)
        selectedCell_ = rules::noCell;
    if (breakIce(*piece))
        return;
    switch (piece->getFlag()) {
    case CandyFlag::RowClear: delHorizontalCandy(*piece); break;
    case CandyFlag::ColumnClear: delVerticalCandy(*piece); break;
    case CandyFlag::ColourBomb: delColorCandy(*piece, BeamTiming{}); break;
    case CandyFlag::Bomb: delBoomCandy(*piece); break;
    case CandyFlag::Plain: burst(*piece); break;
    }
}

// Returns true only when the ice took the hit and the piece stays. With no ice, or with a piece
// marked for special removal, it returns false and removeCandy carries on.
bool GameScene::breakIce(Candy& piece) {
    const int cell = piece.getTag();
    Candy* ice = iceAt(cell);
    if (!ice) {
        if (!piece.getDestroyByProp())
            cleanUpAround(piece);
        return false;
    }
    clearCandy(ice);
    playSound("ICE_CLEAR");
    // A match only breaks the ice; an effect goes through it.
    if (piece.getSpecialRemove())
        return false;
    // The piece stays, so its pending marks are withdrawn; otherwise it would still count as being
    // removed.
    piece.setRemove(false);
    piece.setMove(false);
    piece.setNewHere(true);
    recheckPending_ = true;
    // A prop's hit that the ice absorbs never gets to burst, so touch is given back here.
    if (piece.getDestroyByProp())
        touchEnabled_ = true;
    return true;
}

void GameScene::cleanUpAround(const Candy& piece) {
    const int cell = piece.getTag();
    const int row = grid_.rowOf(cell);
    const int col = grid_.colOf(cell);
    virusCleanUp(row, col);
    awardsCleanUp(row, col);
}

void GameScene::burst(Candy& piece) {
    const int cell = piece.getTag();
    const Point at = cellWorldPosition(cell);
    // Kept in a local because the piece's own type is overwritten below, while the branches still
    // need the old one.
    const CandyType type = piece.getType();
    // The type's number is reused as an AngerType, so the colours must keep the same numbers in
    // both enums.
    if (chargesHero(AngerType{toInt(type)}))
        sendAngerCopy(piece);
    piece.runAction(sequence(delay(clearDelay),
                             callWithNode([this](Node& node) { clearCandy(static_cast<Candy*>(&node)); })));
    if (piece.getDestroyByProp())
        touchEnabled_ = false;
    piece.setVisible(false);
    // addPower finds the piece again through its cell and picks the spark by its type, so it has
    // to run before the type becomes Spent.
    addPower(cell);

    if (isColour(type)) {
        // Type 3 shows baozhadi03.png. It hangs on the grid layer, not on the piece, because it
        // plays for 0.6 seconds and the piece is gone after 0.2.
        Sprite* ground =
            addPicture(*gridLayer_, fmt::format("baozhadi{:02}.png", toInt(type)),
                       {.at = gridLayer_->convertToNodeSpace(piece.getWorldPosition()), .z = burstZ});
        ground->setScale(burstStartScale);
        ground->runAction(
            sequence(together(scaleTo(burstTime, burstEndScale), fadeOut(burstTime)), removeSelf()));
        addParticles(fmt::format("baozha{:02}.plist", toInt(type)), at);
    } else if (type == CandyType::Stone) {
        addBoardParticles(*this, "shitousuilie.plist", at).setBlendAdditive(false);
    } else if (type == CandyType::Eggs) {
        collectLoot(piece);
    } else {
        // A virus that an effect takes counts as cleared by the player, as one taken beside a match does.
        if (type == CandyType::Virus)
            virusCleared_ = true;
        addParticles("tangguo1.plist", at);
        addParticles("tangguo2.plist", at);
        if (isLoot(type))
            collectLoot(piece);
    }
    isGiftCandy(&piece);
    // Spent, so that nothing removes or rewards it again while it holds its cell.
    piece.setType(CandyType::Spent);
    fightPending_ = true;
}

// Relies on the piece's type and position still being intact, so callers run it before they mark
// or detach the piece.
void GameScene::collectLoot(Candy& piece) {
    const int cell = piece.getTag();
    PveRewardItem prize = piece.getLoot();
    if (piece.getType() == CandyType::Eggs) {
        Effect("caidan", *gridLayer_, burstZ)
            .at(gridLayer_->convertToNodeSpace(piece.getWorldPosition()))
            .scale(piece.getOrigScale())
            .speed(eggSpeed)
            .playOut("suilie");
        // Eggs draw their prize from the config, which replaces whatever loot the piece itself
        // holds.
        prize = EggsAwardConfig::getEggsRewardItem();
    }
    if (prize.id != ItemId::None) {
        rewards_.push_back(prize);
        UserData::getInstance()->addRewardItem(rewards_);
        showAwardDropAni(cellWorldPosition(cell), prize.id, cell);
    }
    if (const int award = piece.getBoardAwardIdx(); award != Candy::noAward) {
        // With three gifts, index 2 marks the last one and index 3 marks nothing; in both cases
        // the piece then gives up its index, so it cannot claim again.
        if (award >= 0 && award < std::ssize(giftTaken_))
            giftTaken_[static_cast<std::size_t>(award)] = 1;
        piece.setBoardAwardIdx(Candy::noAward);
    }
}

// Serves pieces and ice alike. An object that has no parent was cleared before, so a repeated call
// does nothing.
void GameScene::clearCandy(Candy* object) {
    if (!object || !object->getParent())
        return;
    const CandyType type = object->getType();
    // Reached by loot that is cleared directly; a piece that comes by way of burst is Spent by now
    // and was paid there.
    if (type == CandyType::Eggs) {
        collectLoot(*object);
    } else if (isLoot(type)) {
        const Point at = cellWorldPosition(object->getTag());
        addParticles("tangguo1.plist", at);
        addParticles("tangguo2.plist", at);
        collectLoot(*object);
    }
    // The position is read in obstacleLayer_'s space, so an object with this mark has to be a
    // child of that layer.
    if (object->getIce() && obstacleLayer_) {
        addBoardParticles(*this, "bingkuaisuilie.plist",
                          obstacleLayer_->convertToWorldSpace(object->getPosition()))
            .setBlendAdditive(false);
    }
    // Comes last because the steps above need the parent and position, and because it may drop the
    // last reference to the object.
    object->removeFromParent();
}

void GameScene::addParticles(std::string_view file, Point world) {
    addBoardParticles(*this, file, world);
}

// The returned system is already in the scene; callers use the reference only to adjust it, as
// burst does with the blending for stone.
ParticleSystem& addBoardParticles(Node& scene, std::string_view file, Point world) {
    ParticleSystem* particles = addBurst(file, scene, scene.convertToNodeSpace(world), effectZ);
    particles->setTag(effectTag);
    return *particles;
}

} // namespace tilewander
