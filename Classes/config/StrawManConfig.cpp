/*
 * Loads the straw man's lines and picks a random one among those of a type.
 */
#include "config/StrawManConfig.h"

#include "engine/base/Chance.h"

namespace tilewander {

bool StrawManConfig::initWithValue(const Json::Value& value) {
    VOBase::initWithValue(value);
    id = getInt("id");
    type = getInt("type");
    word = getString("word");
    return true;
}

std::string StrawManConfig::getRandomDialogue(int type) {
    constexpr int lastId = 22;
    const auto rows = select(1, lastId, [&](const StrawManConfig& row) { return row.type == type; });
    // The row count is checked first, so the roll and the index need at least one match.
    return rows.empty() ? "" : rows[chance::roll(static_cast<int>(rows.size()))]->word;
}

} // namespace tilewander
