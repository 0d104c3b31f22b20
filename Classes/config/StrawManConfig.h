#pragma once

#include "config/ConfigTable.h"

namespace tilewander {

/// A line of the straw man who keeps the pet home.
class StrawManConfig : public ConfigTable<StrawManConfig> {
public:
    static constexpr const char* fileName = "strawMan_config.json";

    bool initWithValue(const Json::Value& value) override;

    int id = 0;
    int type = 0;
    std::string word;

    /// Draws a line of a type; empty when there is none.
    static std::string getRandomDialogue(int type);
};

} // namespace tilewander
