/*
 * Collects the names of the interface textures and of the battle armatures for every configured
 * level into one set, removes the names that exist as files, and expects the rest to be empty, so
 * a failure prints exactly the names without a file.
 */
#include "Scenes/LoadingLists.h"

#include "Classes/OnAPage.h"
#include "Core/GameDatas.h"
#include "config/PveConfig.h"
#include "engine/storage/Files.h"

#include <set>

namespace tilewander {
namespace {

using LoadingLists = OnAPage;

TEST_F(LoadingLists, NameOnlyPackagedFilesForEveryLevelAndPet) {
    const auto textures = interfaceTextures();
    std::set<std::string> names(textures.begin(), textures.end());
    for (const PveConfig* level : PveConfig::all()) {
        // The hero id wraps round within 1 to lastPetId: a level whose id equals lastPetId gives 0
        // + 1, which is pet 1.
        const auto armatures = battleArmatures({.levelId = level->id,
                                                .vHeroIndex = {level->id % lastPetId + 1},
                                                .vMonsterIndex = level->monsters});
        names.insert(armatures.begin(), armatures.end());
    }
    std::erase_if(names, files::exists);
    EXPECT_EQ(names, std::set<std::string>{});
}

} // namespace
} // namespace tilewander
