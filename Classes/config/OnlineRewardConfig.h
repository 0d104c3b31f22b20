#pragma once

#include "Rules/Ids.h"
#include "config/ConfigTable.h"

namespace tilewander {

/// A gift for time spent in the game. The gifts come in turn, and then start over.
class OnlineRewardConfig : public ConfigTable<OnlineRewardConfig> {
public:
    static constexpr const char* fileName = "onlineReward_config.json";
    static constexpr const char* keyName = "tag";

    bool initWithValue(const Json::Value& value) override;

    static constexpr int firstTag = 1000;
    static constexpr int lastTag = 1006;
    static constexpr int nextTag(int tag) { return tag < lastTag ? tag + 1 : firstTag; }

    int tag = 0;
    int time = 0; ///< The seconds to wait for it.
    ItemId itemId = ItemId::None;
    int num = 0;
    int coin = 0;
    int diamond = 0;
};

} // namespace tilewander
