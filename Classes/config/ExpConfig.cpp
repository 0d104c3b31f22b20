/*
 * Loads one experience step from JSON; PetConfig looks up the step for its current level.
 */
#include "config/ExpConfig.h"

namespace tilewander {

bool ExpConfig::initWithValue(const Json::Value& value) {
    VOBase::initWithValue(value);
    level = getInt("level");
    upgradeExp = getInt("upgrade_exp");
    totalExp = getInt("total_exp");
    return true;
}

} // namespace tilewander
