/*
 * Builds the popup for one level and handles its begin and sweep buttons. setCustomTag picks the
 * level's table entry, and initPopup then loads the layout, wires the buttons and fills in
 * enemies, loot, guide and team. The begin button runs its checks and goes on to goBattle, which
 * starts the level, saves the team and closes the popup. The sweep button asks for stars, tickets
 * and stamina in turn. Events for payments and changed counts lead back into the refresh methods
 * while the popup is open.
 */
#include "Scenes/CustomDataLayer.h"

#include "Core/Event.h"
#include "Core/Lang.h"
#include "Core/UserData.h"
#include "Rules/Prices.h"
#include "Rules/Victory.h"
#include "Scenes/LevelStart.h"
#include "Scenes/Popup/TopBarFit.h"
#include "Scenes/Popup/WipeDataLayer.h"
#include "Widgets/Displays.h"
#include "Widgets/Motions.h"
#include "Widgets/Offers.h"
#include "Widgets/Purchases.h"
#include "Widgets/Speech.h"
#include "Widgets/SysTipLayer.h"
#include "Widgets/UIButtonHelper.h"
#include "analytics/Analytics.h"
#include "config/MonsterConfig.h"
#include "config/PetConfig.h"
#include "config/PropConfig.h"
#include "config/PveConfig.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"

#include <algorithm>

namespace tilewander {
namespace {

// The layout has one title widget for each chapter, sceneName1 to sceneName8, so together the
// titles cover levels 1 to 80.
constexpr int chapters = 8;
constexpr int levelsPerChapter = 10;
constexpr int enemySlots = 5;
constexpr float iconScale = 0.8f;
/// The guide's line breaks after this many Chinese characters.
constexpr int guideLineWidth = 13;
// Seconds for each character. The typing and the mouth both use it, so that they end together.
constexpr float typingInterval = 0.05f;
constexpr std::string_view sweepNeedsStars = "3星评价的关卡才可以扫荡哦";

} // namespace

CustomDataLayer::CustomDataLayer() {
    Event::add(this, &CustomDataLayer::refreshWipeNum, Event::refreshWipeNum);
    Event::add(this, &CustomDataLayer::refreshPetContri, Event::refreshPetInCustomDataLLayer);
    Event::add(this, &CustomDataLayer::quickPay, Event::quickPaySuccess);
    whenPaid(*this, Event::wipeTicketPaySuccess, [this] { payWipeTicketSuccess(); });
    // The purchase overlay holds the carousel still while the host is asked: the pet shown is the one bought.
    whenPaid(*this, Event::unlockPetPaySuccess, [this] { payUnlockPetSuccess(shownPet_); });
}

CustomDataLayer::~CustomDataLayer() {
    // The handlers registered in the constructor call methods on this object, so they must not
    // outlive it.
    Event::remove(this);
}

// Later steps test pveConfig_ for null, so a level without a table entry gets no enemies, no loot
// and an empty guide line.
void CustomDataLayer::setCustomTag(int level) {
    level_ = level;
    pveConfig_ = PveConfig::getByTag(level);
    log::expect(pveConfig_, "the level table has no such level");
}

void CustomDataLayer::initPopup(std::string_view layoutFile) {
    // The scale factor is set before the base class builds the popup. The container is lowered and
    // the layout filled only after that call.
    const TopBarFit fit = fitBelowTopBar(layoutFile);
    setScaleFactor(fit.scaleFactor);
    PopupBaseLayer::initPopup(layoutFile);
    lowerBy(*getContainer(), fit.drop);
    auto& layout = *getLayout();
    layout.setTextOf("chapterNum", level_);
    layout.setTextOf("powerNum", rules::staminaCost(level_));
    wireButton(layout, "beginBtn", [this] { touchBeginBtnEvent(); })->setTag(level_);
    refreshWipeNum();
    initGuide();
    wireButton(layout, "wipeBtn", [this] { touchWipeBtnEvent(); });
    // Has to come before initData: it hides the selection mark, which the last step of initData
    // shows again if the pet in view is on the team.
    initCarousel();

    wireButton(layout, "skillDetail", [this] { touchPetEvent(); });

    initData();
    refreshOweFightPower();
    initCustomTitle();
}

void CustomDataLayer::initData() {
    // The order counts. initPetArray fetches battleSize_, initBattleTeam uses it to show or lock
    // the panels and shrinks them to nothing, and initPetId may already put pets on them.
    initPetArray();
    initBattleTeam();
    initPetId();
    initEnemy();
    initDrop();

    auto& profile = *UserData::getInstance();
    // When this flag is set, initPetId has already chosen the team, and filling it here would
    // overwrite that choice.
    if (!profile.getOpenBeginLayer()) {
        if (std::ssize(profile.getBattleTeam()) < profile.getBattleSize())
            profile.refreshTeam();
        addBattleTeam(profile.getBattleTeam());
    }
    // Fills in the name, stars, level and marks of the first pet in view. It runs after the team
    // is set because the selection mark depends on it.
    dragActionEnd(shownPet_);
}

void CustomDataLayer::initCustomTitle() {
    for (int chapter = 1; chapter <= chapters; ++chapter) {
        // The lower bound is left out and the upper one included: level 20 belongs to chapter 2
        // and level 21 to chapter 3.
        const bool inChapter =
            levelsPerChapter * (chapter - 1) < level_ && level_ <= levelsPerChapter * chapter;
        getLayout()->setVisibleOf(Lang::format("sceneName%d", chapter), inChapter);
    }
}

void CustomDataLayer::initEnemy() {
    auto& layout = *getLayout();
    int enemies = 0;
    int power = 0;
    for (const int monsterId : pveConfig_ ? pveConfig_->monsters : std::vector<int>{}) {
        const MonsterConfig* monster = MonsterConfig::getByTag(monsterId);
        // An unknown monster or one past the fifth slot is left out of both the row and the power.
        // As the slot number grows only for a monster that is shown, an unknown id leaves no gap.
        if (!monster || enemies == enemySlots)
            continue;
        showEnemy(++enemies, *monster);
        power += rules::monsterPower(static_cast<int>(monster->skills.size()), monster->level, monster->hp,
                                     monster->attack, monster->defence);
    }
    for (int slot = 1; slot <= enemySlots; ++slot)
        layout.setVisibleOf(Lang::format("enemy%dLevelBg", slot), slot <= enemies);
    layout.setTextOf("enemyFightPower", power);
}

void CustomDataLayer::showEnemy(int slot, const MonsterConfig& monster) {
    auto& layout = *getLayout();
    // The shadow beast has an angry face of its own for when it stands against the player.
    constexpr int angryLook = 6;
    const int picture = toInt(monster.res);
    auto* icon = ui::ImageView::create(picture == angryLook ? Lang::format("pet_icon%d_1.png", picture)
                                                            : Lang::format("pet_icon%d.png", picture));
    icon->setScale(iconScale);
    auto& holder = *layout.find(Lang::format("enemy%d", slot));
    icon->setPosition(holder.getContentRect().centre());
    icon->setTouchEnabled(true);
    icon->addTouchEventListener(
        [this](ui::Widget* sender, ui::TouchEvent type) { touchMonsterEvent(*sender, type); });
    // The z order carries the slot and the tag carries the monster id. touchMonsterEvent reads
    // both back from the picture, so neither can be changed on its own.
    holder.addChild(icon, slot, monster.id);

    const auto suffix = Lang::format("_%d", slot);
    showAttackType(layout, monster.attackType, suffix);
    layout.setTextOf(Lang::format("enemy%dLevel", slot), Lang::format("%d级", monster.level));
}

void CustomDataLayer::initDrop() {
    const std::vector<ItemId> loots = pveConfig_ ? pveConfig_->loots : std::vector<ItemId>{};
    // The layout decides how many slots there are, as the loop ends at the first number without a
    // widget. Loot beyond the last slot is not shown. Slots count from 1, the loot list from 0.
    for (std::size_t slot = 1;; ++slot) {
        auto* holder = getLayout()->tryFind(Lang::format("loot%d", slot));
        if (!holder)
            break;
        // A slot without loot would look like a prize that went missing.
        holder->setVisible(slot <= loots.size());
        if (slot <= loots.size())
            showItem(*holder, loots[slot - 1], iconScale);
    }
}

void CustomDataLayer::initGuide() {
    auto& layout = *getLayout();
    Node* mouth = layout.find("mouth");
    blinkEyes(*layout.find("eye"));
    const std::string line = pveConfig_ ? pveConfig_->word : std::string{};
    typeText(*layout.find<ui::Label>("word"), line, {guideLineWidth, typingInterval, mouth});

    // The mouth closes once the line is out.
    int characters = 0;
    // Steps by character and not by byte, since a Chinese character takes several bytes and would
    // keep the mouth moving too long.
    for (std::size_t at = 0; at < line.size(); at = Lang::nextCharacter(line, at))
        ++characters;
    // The extra interval lets the last character appear first: a line of 20 characters hides the
    // mouth after 21 * 0.05 = 1.05 seconds.
    mouth->runAction(sequence(delay(typingInterval * static_cast<float>(characters + 1)), hide()));
}

void CustomDataLayer::refreshWipeNum() {
    showCount(*getLayout(), "haveNum", PropConfig::countOf(ItemId::SweepTicket));
}

void CustomDataLayer::touchBeginBtnEvent() {
    // The checks run from stamina to the pet in view to the team, and the first that fails ends
    // the attempt. A locked pet in view blocks the start even when the team itself has pets.
    if (!checkStamina(*this, level_))
        return;
    const PetConfig* shown = PetConfig::getByTag(shownPet_);
    if (shown && !shown->getPetLockStatus()) {
        showToast(*this, Lang::format("%s未开启，不能冒险", shown->name));
        return;
    }
    // goBattle takes the first pet of the team, so an empty one must be stopped here.
    if (getTeam().empty()) {
        showToast(*this, "请选择宠物冒险");
        return;
    }
    goBattle();
}

bool CustomDataLayer::goBattle() {
    const std::vector<int> team = getTeam();
    // If the level does not start, nothing has been saved yet and the popup stays open.
    if (!startLevel(level_, team, SceneId::Map))
        return false;
    auto& profile = *UserData::getInstance();
    // The next popup opens its carousel on this pet, because initPetId reads the tag back.
    profile.setCurPetTag(team.front());
    profile.refreshBattleTeam(team);
    for (std::size_t slot = 0; slot < team.size(); ++slot)
        log::info("{}", Lang::format("mGameData->vHeroIndex[%d] == %d", slot, team[slot]));
    Event::post(Event::cleanTopMenuLayer);
    Event::post(Event::doTouchAction);
    // Comes last, since leaving the parent may destroy the popup. Nothing after it may touch a
    // member.
    removeFromParent();
    return true;
}

void CustomDataLayer::touchWipeBtnEvent() {
    // The stars come first, so that nobody is offered tickets for a level that cannot be swept. A
    // level without a table entry is refused in the same way.
    if (!pveConfig_ || pveConfig_->getStar() != 3) {
        showToast(*this, sweepNeedsStars);
        return;
    }
    if (PropConfig::countOf(ItemId::SweepTicket) <= 0) {
        offerTickets(*this)->setZOrder(zOrder::tip);
        return;
    }
    if (!checkStamina(*this, level_))
        return;
    analytics::event("122", Lang::format("地图扫荡副本第%d关", level_));
    openSweep(*this, level_, false);
}

void CustomDataLayer::payWipeTicketSuccess() {
    // The tickets are credited before the label is refreshed, because refreshWipeNum reads the
    // count afresh.
    creditTickets(*this);
    refreshWipeNum();
}

void CustomDataLayer::quickPay() {
    reportQuickRecharge();
}

} // namespace tilewander
