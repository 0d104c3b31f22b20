/*
 * Takes snapshots of the player's counts and compares them. Purse::now copies the numbers out of
 * the live profile and configs into a map keyed by name, so a purse taken earlier stays as it was
 * while the game plays on. The comparisons read only these maps.
 */
#include "playtest/monkey/Purse.h"

#include "Core/UserData.h"
#include "config/PetConfig.h"
#include "config/PropConfig.h"
#include "config/PveConfig.h"

#include <fmt/core.h>

namespace playtest::monkey {

using namespace tilewander;

Purse Purse::now() {
    const UserData& profile = *UserData::getInstance();
    Purse purse;
    purse.counts = {{"coins", profile.getCoin()},
                    {"diamonds", profile.getDiamond()},
                    {"stamina", profile.getPower()},
                    {"vip points", profile.getCurVipExp()},
                    {"newest level", profile.getCustomTag()}};
    // The id in the key keeps each item's count apart, so a gain names the item.
    for (const PropConfig* item : PropConfig::all())
        purse.counts[fmt::format("item {}", toInt(item->id))] = item->getItemNum();
    int pets = 0;
    int petLevels = 0;
    for (const PetConfig* pet : PetConfig::all()) {
        pets += pet->getPetLockStatus();
        petLevels += pet->getPetLevel();
    }
    purse.counts["pets"] = pets;
    purse.counts["pet levels"] = petLevels;
    return purse;
}

std::vector<std::string> Purse::negative() const {
    std::vector<std::string> names;
    for (const auto& [name, count] : counts)
        if (count < 0)
            names.push_back(fmt::format("{} {}", name, count));
    return names;
}

// Names missing from before are skipped, not taken as gains from zero. Coins going from 100 to 150
// give "coins 100 -> 150"; equal or lower counts give nothing.
std::vector<std::string> Purse::gainsOver(const Purse& before) const {
    std::vector<std::string> names;
    for (const auto& [name, count] : counts)
        if (const auto old = before.counts.find(name); old != before.counts.end() && count > old->second)
            names.push_back(fmt::format("{} {} -> {}", name, old->second, count));
    return names;
}

} // namespace playtest::monkey
