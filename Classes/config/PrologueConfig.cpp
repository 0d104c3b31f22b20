/*
 * Loads one row of the prologue table and draws a random row for a given pet.
 */
#include "config/PrologueConfig.h"

#include "engine/base/Chance.h"

namespace tilewander {

bool PrologueConfig::initWithValue(const Json::Value& value) {
    VOBase::initWithValue(value);
    id = getInt("id");
    res = PetType{getInt("res")};
    type = getInt("type");
    word1 = getString("word1");
    word2 = getString("word2");
    return true;
}

PrologueConfig* PrologueConfig::getPrologueByTag(PetType res) {
    constexpr int lastId = 27;
    // The empty test guards the roll, so the number of rows handed to it is at least 1.
    const auto rows = select(1, lastId, [&](const PrologueConfig& row) { return row.res == res; });
    return rows.empty() ? nullptr : rows[chance::roll(static_cast<int>(rows.size()))];
}

} // namespace tilewander
