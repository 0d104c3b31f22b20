// Reads the rows of the game's tables, each into a record of every kind.
#include "config/AndroidChargeConfig.h"
#include "config/ChargeConfig.h"
#include "config/ConfigTable.h"
#include "config/EggsAwardConfig.h"
#include "config/ExpConfig.h"
#include "config/GameAwardConfig.h"
#include "config/GameLootConfig.h"
#include "config/GuidanceConfig.h"
#include "config/HonorConfig.h"
#include "config/MainTaskConfig.h"
#include "config/MonsterConfig.h"
#include "config/OnlineRewardConfig.h"
#include "config/PetConfig.h"
#include "config/PrologueConfig.h"
#include "config/PropConfig.h"
#include "config/PveConfig.h"
#include "config/RechargeConfig.h"
#include "config/ShopConfig.h"
#include "config/SkillConfig.h"
#include "config/StrawManConfig.h"
#include "config/TaskConfig.h"
#include "fuzz/FuzzData.h"

#include <json/value.h>

namespace {

// Calls initWithValue on a fresh temporary of each type in turn, so nothing read by one record
// carries over to the next. What the calls return is dropped, as only their conduct on odd values
// matters.
template <class... Records>
void readEachRowAs(const Json::Value& row) {
    (Records().initWithValue(row), ...);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tilewander;
    fuzz::prepare();
    // The table reader takes a file name, so the input has to be stored before it can be read.
    fuzz::package("fuzz_config.json", fuzz::bytesOf(data, size));
    // Each row goes through all the record types, whichever table it would suit, so one input can
    // reach every reader and a row often lacks the fields a record looks for.
    forEachTableRow(
        "fuzz_config.json",
        readEachRowAs<AndroidChargeConfig, ChargeConfig, EggsAwardConfig, ExpConfig, GameAwardConfig,
                      GameLootConfig, GuidanceConfig, HonorConfig, MainTaskConfig, MonsterConfig,
                      OnlineRewardConfig, PetConfig, PrologueConfig, PropConfig, PveConfig, RechargeConfig,
                      ShopConfig, SkillConfig, StrawManConfig, TaskConfig>);
    return 0;
}
