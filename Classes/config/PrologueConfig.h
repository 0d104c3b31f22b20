#pragma once

#include "Rules/Ids.h"
#include "config/ConfigTable.h"

namespace tilewander {

/// Two lines exchanged before a fight.
class PrologueConfig : public ConfigTable<PrologueConfig> {
public:
    static constexpr const char* fileName = "prologue_config.json";

    bool initWithValue(const Json::Value& value) override;

    int id = 0;
    PetType res = PetType::ShaYu;
    int type = 0;
    std::string word1;
    std::string word2;

    /// Draws one of a speaker's dialogues; null when it has none.
    static PrologueConfig* getPrologueByTag(PetType res);
};

} // namespace tilewander
