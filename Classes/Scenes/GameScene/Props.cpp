/*
 * Carries a prop from its slot in the bar to the board. Selecting a slot makes the prop and takes
 * it out, touching a piece gives it a target, and its handler then hands over to propsAction.
 * Stock is charged when a target is accepted, so a prop put back before that costs nothing. The
 * freeze takes no target and works on the current monster at once. Buying is a side path that
 * opens a dialog and remembers the slot in buyPropSlot_ until the payment is claimed.
 */
#include "Core/Global.h"
#include "Core/IosAndroid.h"
#include "Core/Lang.h"
#include "Core/MusicEngine.h"
#include "Core/TaskModel.h"
#include "Core/UserData.h"
#include "Guidance/GuidanceHelper.h"
#include "Objects/Candy.h"
#include "Objects/Pet.h"
#include "Objects/PropsBar.h"
#include "Objects/PropsEx.h"
#include "Scenes/GameScene/GameScene.h"
#include "Widgets/Motions.h"
#include "Widgets/Purchases.h"
#include "Widgets/RewardNode.h"
#include "Widgets/SysTipLayer.h"
#include "Widgets/TipLayer.h"
#include "analytics/Analytics.h"
#include "config/PropConfig.h"
#include "config/RechargeConfig.h"
#include "engine/base/Chance.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace tilewander {
namespace {

constexpr int propsBarZ = 2;
// Higher than the mask that startFight lays over the board at 96, so a prop in flight is drawn
// over that mask.
constexpr int propsEffectZ = 99;
constexpr int freezeZ = 2;
constexpr int rocketZ = 0; ///< Under the board, which it flies up through.
constexpr int propZ = 2;
/// How much of a slot's height the board stands above.
constexpr float propsBarShare = 0.9f;
/// A pack that pays out coins; the others pay out diamonds.
constexpr int coinPack = 1;

// The slot is not checked here, so callers must pass one from 0 to slotCount - 1; a negative one
// would turn into a huge index.
const PropsBar::Slot& slotInfo(int slot) {
    return PropsBar::slots()[static_cast<std::size_t>(slot)];
}

// Called from propsNumManage, so a use counts towards its task when the stock is charged, before
// the prop has done anything to the board.
void countUse(PropType type) {
    auto& tasks = *TaskModel::getInstance();
    switch (type) {
    case PropType::Hammer: tasks.refreshTaskTypeSecond(); break;
    case PropType::Rocket: tasks.refreshTaskTypeSixth(); break;
    case PropType::Balloon: tasks.refreshTaskTypeFifth(); break;
    case PropType::Swap: tasks.refreshTaskTypeThirth(); break;
    case PropType::Freeze: tasks.refreshTaskTypeFourth(); break;
    }
}

void tellTutorial() {
    GuidanceHelper::sharedGuidanceHelper()->checkGuidanceUIAction();
}

/// Pieces that no prop can be used on: those already on their way out.
bool takesProps(const Candy& piece) {
    return !piece.isSpent();
}

} // namespace

void GameScene::initProps() {
    auto& global = *Global::toIns();
    const float scale = global.getWinScaleX() * global.getWinScaleY();
    const Point at{global.getCenterPos().x, 0};

    auto* bar = PropsBar::create(UserData::getInstance()->getCustomTag());
    bar->setPosition(at);
    bar->setScale(scale);
    addChild(bar, propsBarZ);
    propsBar_ = bar;
    // Given the same position and scale as the bar, which lets propsSelected place a prop in this
    // layer by the bar's slotPos without converting it.
    propsEffectLayer_ = Node::create();
    propsEffectLayer_->setPosition(at);
    propsEffectLayer_->setScale(scale);
    addChild(propsEffectLayer_, propsEffectZ);
    buyPropSlot_ = 0;
    global.setPropBgHei(bar->slot(0)->getContentSize().height * propsBarShare);

    // One freeze node is made here and kept hidden; useFreeze plays this same node at every use
    // instead of making a new one.
    freezeProp_ = PropsEx::createWithType(PropType::Freeze);
    freezeProp_->setVisible(false);
    addChild(freezeProp_, freezeZ);
}

// With no bar, or a slot out of range, the answer is Usable. Lock and stock are looked at before
// the used mark, so a slot that is both empty and used reports NoneLeft.
GameScene::PropState GameScene::propsChecked(int slot) const {
    if (!propsBar_ || slot < 0 || slot >= PropsBar::slotCount)
        return PropState::Usable;
    // A locked slot is offered like an empty one, which shows the level that opens it.
    if (!propsBar_->isOpen(slot) || propsBar_->stock(slot) < 1)
        return PropState::NoneLeft;
    return propsBar_->isUsed(slot) ? PropState::Used : PropState::Usable;
}

// A locked slot gets its toast and no offer. Otherwise the slot is handed to the popup, and
// propSelector later reads it back as the dialog's tag to know what is being bought.
void GameScene::propsTipPrompt(int slot) {
    if (!propsBar_->isOpen(slot)) {
        showToast(*this, slotInfo(slot).lockedToast, zOrder::tip);
        return;
    }
    log::info("{}", Lang::format("propId[propIndex] ==== %d", slotInfo(slot).prop));
    auto* dialog = openPopup<TipLayer>(*this, slot, "tipLayer2.json");
    dialog->setAutoClose(true);
    dialog->setBuyTip(TipMode::PropPack, "", true, slotInfo(slot).prop);
    dialog->setSelector(this, &GameScene::propSelector);
}

void GameScene::propSelector(Node* dialog) {
    // Clamped so that payProp can index the slots with it unchecked: a tag of -1, or no dialog at
    // all, gives slot 0.
    buyPropSlot_ = dialog ? std::clamp(dialog->getTag(), 0, PropsBar::slotCount - 1) : 0;
    buy(*this, PayIndex::PropPack);
}

void GameScene::payProp() {
    // Comes before everything else, so that nothing is paid out unless a purchase is claimed.
    if (!IosAndroid::toIns()->claimPurchase(*this))
        return;
    const ItemId prop = slotInfo(buyPropSlot_).prop;
    const RechargeConfig* pack = RechargeConfig::getByTag(prop);
    if (!pack) {
        log::fault("No pack of the prop {} is for sale", toInt(prop));
        return;
    }
    // The pack's type picks the one bonus that goes with the props: its coin amount for a coin
    // pack, its diamond amount for any other.
    const ObjectItem bonus = pack->type == coinPack ? ObjectItem{ItemId::Coin, pack->coin}
                                                    : ObjectItem{ItemId::Diamond, pack->diamond};
    showReward(*this, RewardNode::create({{prop, pack->androidNum}, bonus}, false, true), aboveDialog);
    propsBar_->showStock(buyPropSlot_);

    const PropConfig* record = PropConfig::getByTag(prop);
    analytics::event("110", Lang::format("购买%s礼包%d元", record ? record->name : "", pack->androidPrice));
}

// Takes the slot's prop out, or puts it back if it is out already. The stock is only read here; it
// goes down in propsNumManage once a target is chosen.
void GameScene::propsSelected(int slot) {
    // The board holds still while a prop is out, so one taken out under an exchange that then matches
    // would hold the whole turn's fall, and the fight after it, for good.
    if (propsBar_->stock(slot) < 1 || exchanging_)
        return;
    const PropType type = slotInfo(slot).type;
    if (type == PropType::Freeze) {
        useFreeze();
        return;
    }
    playSound("BUTTON");
    if (PropsEx* out = propsEx_) {
        // Compared before dropProp, which removes the prop from its layer. With the hammer out,
        // selecting the hammer just puts it back, while selecting the rocket puts the hammer back
        // and goes on to take the rocket out.
        const bool same = out->getPropType() == type;
        dropProp();
        // Selecting a prop again takes it back.
        if (same)
            return;
    }

    // Nor while the board is still settling, as after a swap prop whose pieces are on their way: held for
    // the aim, they would land with the board still, and a match that they make would lock the touches.
    if (boardWasMoving_)
        return;
    // While this is set, the swap touches return at once, so a touch on the board aims the prop
    // instead of moving a piece.
    propSelected_ = true;
    auto* prop = PropsEx::createWithType(type);
    prop->setPosition(propsBar_->slotPos(slot));
    propsEffectLayer_->addChild(prop, type == PropType::Rocket ? rocketZ : propZ);
    // A random piece lends the prop a position, in the bar's coordinates. The check for an empty
    // board also keeps the roll from being asked to choose among zero cells.
    if (!boardCells_.empty()) {
        const int cell =
            boardCells_[static_cast<std::size_t>(chance::roll(static_cast<int>(boardCells_.size())))];
        if (const Candy* piece = candyAt(cell))
            prop->setPropPos(propsBar_->convertToNodeSpace(piece->getWorldPosition()));
    }
    prop->setHandlers([this](PropsEx& acting) { propsAction(acting); }, [this] { propsCancled(); });
    propsEx_ = prop;
    tellTutorial();
    prop->playPropAnimation();
    propsBar_->takeOut(slot);
}

// Needs stock and a monster that stands in a parent node; without either it returns before
// anything is charged. It never passes through propsAction, so it makes no move on the board.
void GameScene::useFreeze() {
    const int slot = *PropsBar::slotOf(PropType::Freeze);
    Node* stage = currentMonster_ ? currentMonster_->getParent() : nullptr;
    if (propsBar_->stock(slot) < 1 || !stage)
        return;
    playSound("BUTTON");
    propsNumManage(slot);
    // The prop that was out goes back, and with it the hold that it had on the board.
    if (propsEx_)
        dropProp();
    // Marks the monster with the round it was frozen in. resetUsedProps keeps the freeze slot
    // spent until this index is back at notFrozen.
    currentMonster_->setYingZhiIndex(round_);
    // Both ends are brought into the scene's own space because freezeProp_ is a child of the
    // scene, while the slot and the monster live in other nodes.
    const Point from = convertToNodeSpace(propsBar_->convertToWorldSpace(propsBar_->slotPos(slot)));
    const Point to = convertToNodeSpace(stage->convertToWorldSpace(currentMonster_->getFightPos()));
    freezeProp_->playBingDong(*this, *currentMonster_, from, to);
    tellTutorial();
}

// Also works with no prop out, when it just resets the bar and the flags. The selection marks go
// first, while the prop that made them is still in place. No stock is returned.
void GameScene::dropProp() {
    if (PropsEx* out = propsEx_) {
        out->removeJiaoHuanSel1();
        out->removeJiaoHuanSel2();
        out->removeFromParent();
    }
    propsEx_ = nullptr;
    propsBar_->putBack();
    swapPropMode_ = false;
    propsCancled();
}

void GameScene::propsMoveToCandy(Candy& piece) {
    PropsEx* prop = propsEx_;
    if (!prop || !prop->isArmed() || !takesProps(piece))
        return;
    const int cell = piece.getTag();
    const Point target = propsEffectLayer_->convertToNodeSpace(piece.getWorldPosition());
    const PropType type = prop->getPropType();

    // This first switch only turns targets down. A refusal returns before the charge, so the prop
    // stays armed and the player can touch another piece. The rocket accepts any piece not yet
    // spent, since it needs only the column.
    switch (type) {
    case PropType::Hammer:
        if (isImmovable(piece.getType()))
            return;
        break;
    case PropType::Balloon:
        if (piece.getIsLoot())
            return;
        break;
    case PropType::Swap: pickForSwap(piece, target); return;
    case PropType::Rocket:
    case PropType::Freeze: break;
    }

    // From here the use is final. Touches are locked and the prop disarmed before it flies, so
    // that a second touch cannot charge it again or send it elsewhere.
    touchEnabled_ = false;
    propsNumManage(*PropsBar::slotOf(type));
    propBusy_ = true;
    prop->disarm();
    // The target is kept as a cell and not as a piece: propsAction looks up whatever stands there
    // when the prop acts.
    prop->setObjCandy1(cell);
    propsBar_->putBack();
    switch (type) {
    case PropType::Hammer: prop->moveMuChui(target); break;
    case PropType::Rocket: prop->moveYanHua(target); break;
    case PropType::Balloon: prop->moveQiQiu(target); break;
    case PropType::Swap:
    case PropType::Freeze: break;
    }
}

// The first touch stores a pick, the same cell again clears it, and a different cell completes the
// pair. Touching 12 and 12 leaves nothing picked and nothing charged; 12 and then 30 charges one
// swap. The cells need not be neighbours.
void GameScene::pickForSwap(Candy& piece, Point at) {
    PropsEx& prop = *propsEx_;
    const int cell = piece.getTag();
    if (isHasObsInOneCandy(cell))
        return;
    if (prop.getObjCandy1() == PropsEx::noPick) {
        prop.setObjCandy1(cell);
        log::info("{}", Lang::format("sel1:%d", cell));
        // The mark gets the spot twice: in the effect layer's space, and as the piece's own
        // position to go with gridLayer_.
        prop.addJiaoHuanSel1(at, piece.getPosition(), *gridLayer_);
        tellTutorial();
        return;
    }
    if (prop.getObjCandy1() == cell) {
        prop.setObjCandy1(PropsEx::noPick);
        prop.removeJiaoHuanSel1();
        return;
    }
    touchEnabled_ = false;
    propsNumManage(*PropsBar::slotOf(PropType::Swap));
    propBusy_ = true;
    prop.disarm();
    propSelected_ = false;
    prop.setObjCandy2(cell);
    prop.addJiaoHuanSel2(at, piece.getPosition(), *gridLayer_);
    prop.moveJiaoHuan(at);
    propsBar_->putBack();
    tellTutorial();
}

// The count is written before showStock so that the slot can show the new one. It stops at zero: 3
// becomes 2, and 0 stays 0. Without a config record only the count is skipped; the slot is still
// marked used and the task counted.
void GameScene::propsNumManage(int slot) {
    const ItemId prop = slotInfo(slot).prop;
    if (PropConfig* record = PropConfig::getByTag(prop))
        record->setItemNum(std::max(record->getItemNum() - 1, 0));
    propsBar_->showStock(slot);
    propsBar_->markUsed(slot);
    countUse(slotInfo(slot).type);
}

// Clears the two flags only. The prop itself and its place in the bar are left to dropProp.
void GameScene::propsCancled() {
    propSelected_ = false;
    propBusy_ = false;
}

void GameScene::resetUsedProps() {
    if (!propsBar_)
        return;
    // The freeze stays spent while its monster is still held.
    const bool thawed = !currentMonster_ || currentMonster_->getYingZhiIndex() == Pet::notFrozen;
    propsBar_->clearUsed(thawed);
}

// A slot out of range, such as -1, means that the caller knows only the prop, and its slot is
// looked up. If the prop has no slot, nothing happens.
void GameScene::getNewPro(ItemId prop, int slot) {
    if (slot < 0 || slot >= PropsBar::slotCount)
        slot = PropsBar::slotOf(prop).value_or(-1);
    if (!propsBar_ || slot < 0)
        return;
    propsBar_->unlock(slot);
    if (Node* given = propsBar_->slot(slot))
        stamp(*given);
}

} // namespace tilewander
