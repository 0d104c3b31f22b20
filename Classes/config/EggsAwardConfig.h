#pragma once

#include "Rules/Items.h"
#include "config/ConfigTable.h"

namespace tilewander {

/// A prize that an egg may hold.
class EggsAwardConfig : public ConfigTable<EggsAwardConfig> {
public:
    static constexpr const char* fileName = "eggs_award_config.json";

    bool initWithValue(const Json::Value& value) override;

    int id = 0;
    ItemId item = ItemId::None;
    int number = 0;
    int probability = 0;

    /// Draws a prize; no item when the table is empty.
    static PveRewardItem getEggsRewardItem();
};

} // namespace tilewander
