// What a player does between fights: claims its rewards and makes its pets stronger.

#include "playtest/campaign/Player.h"

#include "Core/UserData.h"
#include "Guidance/GuidanceHelper.h"
#include "Guidance/GuidanceLayer.h"
#include "Rules/Damage.h"
#include "Rules/Ids.h"
#include "Rules/Prices.h"
#include "Rules/Training.h"
#include "Scenes/CustomDataLayer.h"
#include "Scenes/MapScene.h"
#include "Scenes/Popup/HonorLayer.h"
#include "Scenes/Popup/MainTaskLayer.h"
#include "Scenes/Popup/PetHomeLayer.h"
#include "Scenes/Popup/PetLevelUpLayer.h"
#include "Scenes/Popup/PetSkillUpLayer.h"
#include "Scenes/Popup/PetStageUpLayer.h"
#include "Scenes/Popup/TaskLayer.h"
#include "config/MonsterConfig.h"
#include "config/PetConfig.h"
#include "config/PropConfig.h"
#include "config/PveConfig.h"
#include "engine/scene/Director.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace playtest::campaign {

using namespace tilewander;

namespace {

/// A popup opens from its button.
constexpr float popupOpening = 5;
constexpr int mostTapsToOpen = 4;
/// Only a level won with all its stars can be swept.
constexpr int sweepStars = 3;
/// The sweep's rewards come in one by one.
constexpr float sweepShowing = 3;
/// A claimed row leaves the list, and the rest slide in again.
constexpr float rowsSliding = 1.5f;
/// The main task's rewards fly to the bag, and a next task that is done already waits before it is offered.
constexpr float rewardsFlying = 3.5f;
constexpr int mostClaims = 40;
constexpr int mostUses = 60;

bool isOpenPet(const PetConfig& pet) {
    return pet.getPetLockStatus();
}

bool canGrow(const PetConfig& pet) {
    return isOpenPet(pet) && (pet.isCanUpLevel() || pet.isCanUpStage() || pet.isCanUpSkill());
}

/// The first shown, touchable widget of that name within the window under the node.
ui::Widget* shownButton(engine::Node& root, std::string_view name) {
    const engine::Rect window = engine::Director::instance().getVisibleRect();
    for (ui::Widget* widget : shownOfType<ui::Widget>(&root))
        if (widget->getName() == name && widget->isTouchEnabled() &&
            window.contains(widget->getWorldBoundingBox().centre()))
            return widget;
    return nullptr;
}

} // namespace

bool Player::grow() {
    reachMap();
    // The tutorial's steps keep the menus for themselves.
    if (GuidanceHelper::sharedGuidanceHelper()->getCurrGuidanceId() != 0)
        return true;
    // A lesson may begin on the way, as a popup comes in over the map; the rest waits until it is over.
    claimTimedGifts();
    if (!claimGoals())
        return false;
    if (!settings_.upgrades)
        return true;
    for (PetConfig* pet : UserData::getInstance()->getPet()) {
        if (lessonUnderWay())
            return false;
        if (canGrow(*pet))
            upgradePet(pet->id);
    }
    return true;
}

bool Player::lessonUnderWay() const {
    return game_.tryFind<GuidanceLayer>() != nullptr;
}

template <class Popup>
Popup* Player::openWith(const char* button) {
    // The map's entrance may still hold every touch; a tap that opened nothing is tried again.
    for (int taps = 0; taps < mostTapsToOpen; ++taps) {
        game_.tap(button);
        if (game_.runUntil([&] { return game_.tryFind<Popup>() != nullptr || lessonUnderWay(); },
                           popupOpening))
            return lessonUnderWay() ? nullptr : game_.tryFind<Popup>();
        // A popup that came in meanwhile, such as the level's own as the map welcomes the player back, stands
        // in the way.
        while (closeAbove(nullptr)) {
        }
    }
    throw std::runtime_error(fmt::format("{} opens nothing", button));
}

template <class List>
void Player::claimAll(const char* opener, std::string_view claim, float between) {
    auto* list = openWith<List>(opener);
    if (!list)
        return;
    game_.run(rowsSliding);
    for (int claims = 0; claims < mostClaims; ++claims) {
        if (followTutorial())
            continue;
        ui::Widget* button = shownButton(*list, claim);
        if (!button || list->isClosing())
            break;
        game_.tap(button);
        game_.run(between);
    }
    closePopups();
}

bool Player::claimGoals() {
    claimAll<MainTaskLayer>("mainTaskBtn", "reciveBtn", rewardsFlying);
    if (lessonUnderWay())
        return false;
    claimAll<TaskLayer>("sideTaskBtn", "receiveBtn", rowsSliding);
    if (lessonUnderWay())
        return false;
    claimAll<HonorLayer>("honorBtn", "receiveBtn", rowsSliding);
    return !lessonUnderWay();
}

void Player::upgradePet(int petId) {
    auto* home = openWith<PetHomeLayer>("petHomeBtn");
    if (!home)
        return;
    game_.run(popupMotion);
    for (int turns = 0; home->getSelectTag() != petId; ++turns) {
        if (turns > lastPetId)
            throw std::runtime_error(fmt::format("the pet home does not come round to pet {}", petId));
        game_.tap(home->getLayout()->find("youBtn"));
        game_.run(popupMotion);
    }
    const PetConfig& pet = *PetConfig::getByTag(petId);
    if (pet.isCanUpLevel())
        usePotions(*home);
    if (pet.isCanUpStage())
        upgradeWith<PetStageUpLayer>(*home, "upgardeStageBtn", "Button_10");
    for (int slot = 1; slot <= rules::skillSlots; ++slot)
        for (int times = 0; pet.isCanUpSkill(slot) && times < mostUses; ++times)
            upgradeWith<PetSkillUpLayer>(*home, fmt::format("skillBtn{:02}", slot), "upgradeBtn");
    closePopups();
    if (settings_.trace)
        fmt::print(stderr, "pet {} grown to level {}, stage {}, skills {} {} {}\n", petId, pet.getPetLevel(),
                   pet.getPetStage(), pet.getSkillLevel(1), pet.getSkillLevel(2), pet.getSkillLevel(3));
}

void Player::usePotions(PetHomeLayer& home) {
    game_.tap(home.getLayout()->find("upgradeLevelBtn"));
    auto* levelUp = game_.waitFor<PetLevelUpLayer>();
    game_.run(popupMotion);
    const PetConfig& pet = *PetConfig::getByTag(home.getSelectTag());
    for (int uses = 0; uses < mostUses && pet.isCanUpLevel(); ++uses) {
        // The smallest potion first, so that little is wasted past the level's need.
        ui::Widget* use = nullptr;
        for (const ItemId potion : expPotions)
            if (!use && PropConfig::countOf(potion) > 0)
                use = levelUp->getLayout()->find(
                    fmt::format("useBtn{}", toInt(ItemId::LargePotion) - toInt(potion) + 1));
        if (!use)
            break;
        game_.tap(use);
        game_.run(popupMotion);
    }
    closeAbove(&home);
    game_.run(popupMotion);
}

template <class Upgrade>
void Player::upgradeWith(PetHomeLayer& home, const std::string& opener, std::string_view confirm) {
    game_.tap(home.getLayout()->find(opener));
    auto* upgrade = game_.waitFor<Upgrade>();
    game_.run(popupMotion);
    game_.tap(upgrade->getLayout()->find(confirm));
    game_.run(2 * popupMotion);
    while (closeAbove(&home)) {
    }
    game_.run(popupMotion);
}

} // namespace playtest::campaign

namespace playtest::campaign {
namespace {

/// The share of a hit that gets through between two fighters, by their types and levels.
double restrained(rules::Combatant attacker, rules::Combatant defender) {
    constexpr int whole = 1000;
    return rules::isRestrain(attacker, defender, whole).amount / static_cast<double>(whole);
}

/// What a pet is worth against the level's monsters: the damage it deals times the life it has, each as
/// the types of the two sides shape it.
double worthAgainst(const PetConfig& pet, const PveConfig& level) {
    const rules::Combatant hero{pet.attackType, pet.getPetLevel()};
    double dealt = 0;
    double taken = 0;
    int monsters = 0;
    for (const int id : level.monsters)
        if (const MonsterConfig* monster = MonsterConfig::getByTag(id)) {
            const rules::Combatant enemy{monster->attackType, monster->level};
            dealt += restrained(hero, enemy);
            taken += restrained(enemy, hero);
            ++monsters;
        }
    const double stats = static_cast<double>(pet.getPetAttack()) * pet.getPetHp();
    return monsters == 0 ? stats : stats * dealt / taken;
}

/// The pets that the team has room for, the most worth against the level first.
std::vector<int> strongestTeam(std::size_t room, const PveConfig& level) {
    std::vector<const PetConfig*> pets;
    for (const PetConfig* pet : UserData::getInstance()->getPet())
        if (isOpenPet(*pet))
            pets.push_back(pet);
    std::ranges::stable_sort(pets, std::ranges::greater{},
                             [&](const PetConfig* pet) { return worthAgainst(*pet, level); });
    std::vector<int> team;
    for (const PetConfig* pet : pets)
        if (team.size() < room)
            team.push_back(pet->id);
    return team;
}

bool holds(const std::vector<int>& team, int petId) {
    return std::ranges::find(team, petId) != team.end();
}

} // namespace

void Player::pickTeam(CustomDataLayer& popup) {
    if (GuidanceHelper::sharedGuidanceHelper()->getCurrGuidanceId() != 0)
        return;
    const PveConfig* level = PveConfig::getByTag(popup.getCustomTag());
    if (!level)
        return;
    const std::vector<int> wanted =
        strongestTeam(static_cast<std::size_t>(UserData::getInstance()->getBattleSize()), *level);
    game_.run(popupMotion);
    const std::vector<int> team = popup.getTeam();
    for (std::size_t slot = team.size(); slot > 0; --slot)
        if (!holds(wanted, team[slot - 1])) {
            game_.tap(popup.getLayout()->find(fmt::format("pet{}Panel", slot)));
            game_.run(popupMotion);
        }
    for (const int pet : wanted) {
        if (holds(popup.getTeam(), pet))
            continue;
        for (int turns = 0; popup.getShownPet() != pet && turns <= lastPetId; ++turns) {
            game_.tap(popup.getLayout()->find("youBtn"));
            game_.run(popupMotion);
        }
        game_.tap(popup.getLayout()->find("petPanel"));
        game_.run(popupMotion);
    }
    if (settings_.trace)
        fmt::print(stderr, "team for level {}: {} (wanted {})\n", popup.getCustomTag(),
                   fmt::join(popup.getTeam(), " "), fmt::join(wanted, " "));
}

} // namespace playtest::campaign

namespace playtest::campaign {

bool Player::sweepBefore(int level) {
    const int earlier = level - 1;
    const PveConfig* record = PveConfig::getByTag(earlier);
    auto& profile = *UserData::getInstance();
    // A sweep needs the earlier level's three stars and a ticket, and should leave stamina for the retry.
    if (!record || record->getStar() != sweepStars || PropConfig::countOf(ItemId::SweepTicket) <= 0 ||
        profile.getPower() < rules::staminaCost(earlier) + rules::staminaCost(level) ||
        GuidanceHelper::sharedGuidanceHelper()->getCurrGuidanceId() != 0)
        return false;
    MapScene& map = reachMap();
    closePopups();
    const ui::Widget* button = map.getBtn(earlier - 1);
    if (!button)
        return false;
    const engine::Point middle = button->getWorldBoundingBox().centre();
    if (!engine::Director::instance().getVisibleRect().contains(middle))
        return false;
    game_.tap(middle);
    if (!game_.runUntil(
            [&] {
                auto* popup = game_.tryFind<CustomDataLayer>();
                return popup && popup->getCustomTag() == earlier;
            },
            popupOpening))
        return false;
    game_.run(popupMotion);
    game_.tap(game_.find<CustomDataLayer>()->getLayout()->find("wipeBtn"));
    game_.run(sweepShowing);
    closePopups();
    return true;
}

} // namespace playtest::campaign
