/*
 * Draws what a battle can yield, books each reward and flies its icon to the award panel. initDrop
 * has to run first: it fills drops_ and gives rewards_ the leading coin entry that the later
 * methods write to through front(). showBeatAwardAni and isGiftCandy extend rewards_, pass the
 * whole list to UserData and call showAwardDropAni. Its icon pops up and then either fades away or
 * goes on to awardDropAniCallback, which gets a place from awardSlotFor and leaves the icon on the
 * HUD.
 */
#include "Scenes/GameScene/GameScene.h"

#include "Core/UserData.h"
#include "Objects/Candy.h"
#include "Widgets/Pictures.h"
#include "config/GameAwardConfig.h"
#include "config/PveConfig.h"
#include "engine/action/Actions.h"
#include "engine/base/Chance.h"
#include "engine/scene/Sprite.h"

namespace tilewander {
namespace {

/// Stands in for the cell of a reward that a monster drops, in the fight layer.
constexpr int monsterDrop = 999;
/// The cell whose place shapes the flight of a monster's drop.
constexpr int monsterDropCell = 7;
constexpr int iconZ = 98;
constexpr int panelZ = 102;
constexpr float iconScale = 0.6f;
constexpr float firstDropWait = 0.6f;
constexpr float dropInterval = 0.3f;
constexpr float dropSpacing = 50;

// None counts as coins too, because showBeatAwardAni and isGiftCandy pass it to showAwardDropAni
// to get the coin picture.
bool isCoins(ItemId item) {
    return item == ItemId::None || item == ItemId::Coin;
}

/// Pops up, then bounces to a halt.
ActionPtr popAndBounce(float wait) {
    std::vector<ActionPtr> steps =
        actionList(delay(wait), show(), together(moveBy(0.2f, {0, 40}), scaleTo(0.3f, iconScale)));
    // With the first rise the moves add up to 40 - 60 + 15 - 15 + 8 - 8 = -20, so the icon comes
    // to rest 20 units below its starting point.
    for (const float fall : {-60.f, 15.f, -15.f, 8.f, -8.f})
        steps.push_back(moveBy(0.1f, {0, fall}));
    return sequence(std::move(steps));
}

} // namespace

void GameScene::initDrop() {
    rewards_ = {{ItemId::Coin, 0}};
    drops_.clear();
    if (const PveConfig* level = PveConfig::getByTag(levelId_)) {
        // A level won before draws each loot by its own chance; until then firstLoots drop whole,
        // without a draw.
        if (level->getFirstWin()) {
            const int vip = UserData::getInstance()->getVipLevel();
            for (std::size_t i = 0; i < level->loots.size() && i < level->lootProbabilities.size(); ++i)
                if (rules::lootSurvives(level->lootProbabilities[i], vip, chance::pick(100)))
                    drops_.push_back(level->loots[i]);
        } else {
            drops_ = level->firstLoots;
        }
    }
    UserData::getInstance()->addRewardItem(rewards_);
}

void GameScene::showBeatAwardAni(Point at) {
    const int fallen = monsters_.index;
    const int monsterCount = static_cast<int>(monsters_.pets.size());
    // The index has reached the count once no monster is left, with three monsters at 3. The icons
    // then fade on the spot instead of flying to the panel.
    const bool last = fallen >= monsterCount;
    showAwardDropAni(at, ItemId::None, monsterDrop, 0.3f, 0, last);
    rewards_.front() = {ItemId::Coin, 1};

    const int dropCount = static_cast<int>(drops_.size());
    int shown = 0;
    for (int drop = 0; drop < dropCount; ++drop) {
        if (rules::monsterForDrop(drop, dropCount, monsterCount) != fallen)
            continue;
        const ItemId item = drops_[static_cast<std::size_t>(drop)];
        rewards_.push_back({item, 1});
        // The coin came after 0.3 s with no shift; the first drop follows at 0.6 s and 50 to the
        // left, the second at 0.9 s and 100 to the left.
        showAwardDropAni(at, item, monsterDrop, firstDropWait + dropInterval * static_cast<float>(shown),
                         dropSpacing * static_cast<float>(shown + 1), last);
        ++shown;
    }
    UserData::getInstance()->addRewardItem(rewards_);
}

// Opens the gift as well as testing for it. The gift flag is cleared on the way, so a second call
// for the same piece returns false and pays nothing.
bool GameScene::isGiftCandy(Candy* piece) {
    if (!piece || !piece->getGift())
        return false;
    const int award = piece->getBoardAwardIdx();
    // bookAward reads this mark while the board is rebuilt for a revive, and leaves out an award
    // already taken.
    if (award >= 0 && award < std::ssize(giftTaken_))
        giftTaken_[static_cast<std::size_t>(award)] = 1;
    piece->setBoardAwardIdx(Candy::noAward);
    piece->setGift(false);

    const PveRewardItem prize = GameAwardConfig::getGameRewardItem(round_, 0);
    if (isCoins(prize.id))
        rewards_.front().count += prize.count;
    else
        rewards_.push_back(prize);
    UserData::getInstance()->addRewardItem(rewards_);
    showAwardDropAni(piece->getWorldPosition(), isCoins(prize.id) ? ItemId::None : prize.id, piece->getTag());
    return true;
}

// `cell` does three jobs: it chooses the layer, becomes the icon's tag, and through that tag bends
// the flight in awardDropAniCallback.
void GameScene::showAwardDropAni(Point at, ItemId item, int cell, float wait, float xOffset, bool last) {
    const std::string picture = isCoins(item) ? "coin_icon.png" : itemPicture(item);
    if (picture.empty())
        return;
    Node& layer = cell == monsterDrop ? *fightLayer_ : static_cast<Node&>(*this);
    Sprite* icon = Sprite::createWithSpriteFrameName(picture);
    icon->setPosition(layer.convertToNodeSpace(at - Point{xOffset, 0}));
    icon->setVisible(false);
    icon->setScale(0);
    layer.addChild(icon, iconZ, cell);

    ActionPtr next = last ? sequence(together(fadeTo(0.2f, 0), scaleTo(0.5f, 2)), removeSelf())
                          : call([this, icon, item] { awardDropAniCallback(*icon, item); });
    icon->runAction(sequence(popAndBounce(wait), std::move(next)));
}

void GameScene::awardDropAniCallback(Node& icon, ItemId item) {
    if (awardSlots_.empty()) {
        icon.runAction(sequence(fadeTo(0.2f, 0), removeSelf()));
        return;
    }
    const Node& slot = awardSlotFor(item);
    Node& layer = *icon.getParent();
    const Point target = layer.convertToNodeSpace(slot.getWorldPosition());
    const int cell = icon.getTag() == monsterDrop ? monsterDropCell : icon.getTag();
    const Point from = icon.getPosition();
    // Cells further right and down bend the curve more: column 3, row 2 puts the first control
    // point 35 left of the icon and 260 below it.
    const Point first{from.x - static_cast<float>(grid_.colOf(cell) * 5 + 20),
                      from.y - static_cast<float>(grid_.rowOf(cell) * 10 + 240)};
    const float width = icon.getContentSize().width;
    // The icon is to fit the slot with 6 units to spare: 100 wide in a slot of 86 gives 0.8. A
    // width of zero would divide by zero, so it keeps scale 1.
    const float fitted = width > 0 ? (slot.getContentSize().width - 6) / width : 1;

    icon.runAction(sequence(
        together(easeIn(bezierTo(1, first, target - Point{100, 100}, target), 0.9f), scaleTo(0.8f, fitted)),
        scaleBy(0.2f, 1.3f), scaleBy(0.2f, 1 / 1.3f), callWithNode([this](Node& flown) {
            // It stays where it landed, above the panel, whatever the fight layer does next.
            const Point world = flown.getWorldPosition();
            // Holds the icon while it has no parent; the world position is read earlier because it
            // depends on the old parent.
            Ref<Node> keep{&flown};
            flown.removeFromParent(false);
            flown.setPosition(hudLayer_->convertToNodeSpace(world));
            hudLayer_->addChild(&flown, panelZ);
        })));
}

// Needs at least one slot, since size() - 1 wraps round on an empty list; awardDropAniCallback
// turns back before that.
Node& GameScene::awardSlotFor(ItemId item) {
    const auto reveal = [this]() -> Node& {
        // Past the panel's last slot, rewards pile onto it.
        const std::size_t index = std::min(awardShown_, awardSlots_.size() - 1);
        Node& slot = *awardSlots_[index];
        if (awardShown_ < awardSlots_.size()) {
            // The delay matches the one-second flight, so the slot fades in as the icon lands.
            slot.runAction(sequence(delay(1), fadeTo(0.4f, opaque)));
            ++awardShown_;
        }
        return slot;
    };
    if (!isCoins(item))
        return reveal();
    // Coins take a slot once and share it from then on: coins, a potion and coins again use slots
    // 0, 1 and 0.
    if (!coinSlot_)
        coinSlot_ = &reveal();
    return *coinSlot_;
}

void GameScene::showFlashAni() {
    for (const int cell : boardCells_) {
        Candy* piece = candyAt(cell);
        if (piece && (piece->getGift() || piece->getIsLoot()))
            piece->showFlashAni(chance::fraction());
    }
}

// Loot is cleared along with a neighbour at `row`, `col`; sides without a piece or with an
// ordinary one are passed over.
void GameScene::awardsCleanUp(int row, int col) {
    for (const rules::Step side : rules::sides) {
        Candy* piece = candyAt(grid_.cellAt(row + side.rows, col + side.cols));
        if (piece && piece->getIsLoot())
            clearCandy(piece);
    }
}

} // namespace tilewander
