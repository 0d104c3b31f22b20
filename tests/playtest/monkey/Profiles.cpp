/*
 * Brings a launched game's profile to a chosen stage by writing straight into the game's own
 * singletons and config tables, without playing. A new profile returns untouched. For the others,
 * prepare marks the tutorial's guidelines, then fills in levels, pets, items and money, and
 * refreshes the team last, once the pets are in.
 */
#include "playtest/monkey/Profiles.h"

#include "Core/UserData.h"
#include "Guidance/GuidanceHelper.h"
#include "Rules/PetGrowth.h"
#include "config/PetConfig.h"
#include "config/PropConfig.h"
#include "config/PveConfig.h"

namespace playtest::monkey {
namespace {

using namespace tilewander;

constexpr int midLevel = 40;
constexpr int lastGuideline = 30; ///< Above every guideline of the tutorial's table.

struct Holdings {
    int items, coins, diamonds, stamina, vipPoints;
};
constexpr Holdings midHoldings{.items = 3, .coins = 20'000, .diamonds = 300, .stamina = 60, .vipPoints = 0};
constexpr Holdings lateHoldings{
    .items = 999, .coins = 9'999'999, .diamonds = 99'999, .stamina = 999, .vipPoints = 100'000};

// Wins the levels below newest and leaves newest itself as the current one: with 40, levels 1 to
// 39 are won. Numbers without a config are skipped.
void winLevelsBefore(int newest) {
    for (int level = 1; level < newest; ++level)
        if (PveConfig* pve = PveConfig::getByTag(level)) {
            // Spreads the stars over 1 to 3: level 1 gets 2, level 2 gets 3, level 3 gets 1.
            pve->setStar(1 + level % 3);
            pve->setFirstWin(true);
        }
    UserData::getInstance()->setCustomTag(newest);
}

void givePets(int lastPet, bool grown) {
    for (int petId = firstPetId; petId <= lastPet; ++petId)
        if (PetConfig* pet = PetConfig::getByTag(petId)) {
            UserData::getInstance()->addPet(*pet);
            pet->setUnlockAniStatus(true);
            // Pets that aren't grown keep whatever level and stage addPet leaves them with.
            if (grown) {
                pet->setPetLevel(rules::maxPetLevel);
                pet->setPetStage(rules::maxPetStage);
            }
        }
}

void giveItems(int count) {
    for (const PropConfig* item : PropConfig::all())
        UserData::getInstance()->refreshConfig(item->id, count);
}

} // namespace

std::string_view nameOf(Progress progress) {
    switch (progress) {
    case Progress::New: return "new";
    case Progress::Mid: return "mid";
    case Progress::Late: return "late";
    }
    // Reached only by a value outside the enum.
    return "?";
}

void prepare(Progress progress) {
    if (progress == Progress::New)
        return;
    for (int guideline = 1; guideline <= lastGuideline; ++guideline)
        GuidanceHelper::sharedGuidanceHelper()->markKeyPoint(guideline);
    UserData& profile = *UserData::getInstance();
    const bool late = progress == Progress::Late;
    winLevelsBefore(late ? lastLevelId : midLevel);
    // The mid player still lacks the last pets, so that their offers and pieces can be met.
    givePets(late ? lastPetId : lastPetId / 2, late);
    const Holdings& holdings = late ? lateHoldings : midHoldings;
    giveItems(holdings.items);
    profile.setCoin(holdings.coins);
    profile.setDiamond(holdings.diamonds);
    profile.setPower(holdings.stamina);
    profile.setCurVipExp(holdings.vipPoints);
    profile.setLimitePackageFinish(late);
    profile.refreshTeam();
}

} // namespace playtest::monkey
