// Reads the rows of the game's tables, each into a record of every kind.
#include "config/ConfigTable.h"
#include "config/GuidanceConfig.h"
#include "config/MonsterConfig.h"
#include "config/PetConfig.h"
#include "config/PropConfig.h"
#include "config/PveConfig.h"
#include "config/ShopConfig.h"
#include "config/SkillConfig.h"
#include "fuzz/FuzzData.h"

#include <json/value.h>

namespace {

template <class... Records>
void readEachRowAs(const Json::Value& row) {
    (Records().initWithValue(row), ...);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tilewander;
    fuzz::prepare();
    fuzz::package("fuzz_config.json", fuzz::bytesOf(data, size));
    forEachTableRow("fuzz_config.json", readEachRowAs<PetConfig, PropConfig, PveConfig, ShopConfig,
                                                      SkillConfig, MonsterConfig, GuidanceConfig>);
    return 0;
}
