/*
 * Wins the first level by touches in a child process, then starts the game again on the same
 * profile folder and checks that everything won is still there. The child writes a `Progress` to a
 * text file in that folder, and the parent reads it back and compares it with what the reopened
 * profile reports. The two runs share no memory, so whatever matches must have gone through the
 * disk. The fixture prepares the profile before either run starts.
 */
#include "Classes/OnAPage.h"
#include "Classes/Scenes/Road.h"
#include "Core/GameRecord.h"
#include "Guidance/GuidanceHelper.h"
#include "Objects/Pet.h"
#include "Rules/PetGrowth.h"
#include "Rules/Victory.h"
#include "Scenes/CustomDataLayer.h"
#include "Scenes/GameScene/GameScene.h"
#include "Scenes/MainScene.h"
#include "Scenes/MapScene.h"
#include "Scenes/Popup/GameResultLayer.h"
#include "Scenes/Popup/LimitedPackageLayer.h"
#include "Widgets/Layering.h"
#include "config/ExpConfig.h"
#include "config/PetConfig.h"
#include "config/PropConfig.h"
#include "config/PveConfig.h"
#include "engine/storage/Store.h"
#include "support/TemporaryFolder.h"

#include <fmt/core.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>

namespace tilewander {
namespace {

constexpr int firstLevel = 1;
// Only the first five entries of a level's first-win items are expected to be given: of seven
// listed, the last two would not count.
constexpr int mostLootShown = 5;

/// What a won level leaves in the profile, as read back from it.
struct Progress {
    int coins = 0;
    int stars = 0;
    int newestLevel = 0;
    int markerLevel = 0;
    std::vector<std::pair<int, int>> pets; ///< Level and experience within it, of each member of the team.
    std::map<ItemId, int> loot;            ///< How many the player holds of each first-win item of the level.

    // Reads the global profile and config tables, so a `Driver` must be running on the profile in
    // question. Pets keep the order of the battle team, which lets two snapshots be compared
    // member by member.
    static Progress now() {
        const UserData& profile = *UserData::getInstance();
        Progress progress{.coins = profile.getCoin(),
                          .stars = PveConfig::getByTag(firstLevel)->getStar(),
                          .newestLevel = profile.getCustomTag(),
                          .markerLevel = profile.getBackTag()};
        for (const int pet : profile.getBattleTeam()) {
            const PetConfig& config = *PetConfig::getByTag(pet);
            progress.pets.emplace_back(config.getPetLevel(), config.getPetExpDelta());
        }
        for (const ItemId item : PveConfig::getByTag(firstLevel)->firstLoots)
            progress.loot[item] = PropConfig::countOf(item);
        return progress;
    }

    // A new field joins this comparison by itself, but has to be added by hand to both stream
    // operators below.
    bool operator==(const Progress&) const = default;
};

// Writes numbers parted by spaces, each list preceded by its length. One pet at level 4 with 20
// experience and five of item 7 end the line as `1 4 20 1 7 5`.
std::ostream& operator<<(std::ostream& out, const Progress& progress) {
    out << progress.coins << ' ' << progress.stars << ' ' << progress.newestLevel << ' '
        << progress.markerLevel << ' ' << progress.pets.size();
    for (const auto& [level, exp] : progress.pets)
        out << ' ' << level << ' ' << exp;
    out << ' ' << progress.loot.size();
    for (const auto& [item, count] : progress.loot)
        out << ' ' << toInt(item) << ' ' << count;
    return out;
}

// Reads the fields in the order they were written. If the file is missing, the stream has already
// failed, both counts stay 0, no loop runs, and the caller sees the failure in the returned
// stream.
std::istream& operator>>(std::istream& in, Progress& progress) {
    std::size_t pets = 0;
    in >> progress.coins >> progress.stars >> progress.newestLevel >> progress.markerLevel >> pets;
    progress.pets.resize(pets);
    for (auto& [level, exp] : progress.pets)
        in >> level >> exp;
    std::size_t items = 0;
    in >> items;
    for (std::size_t i = 0; i < items; ++i) {
        int item = 0;
        in >> item;
        in >> progress.loot[static_cast<ItemId>(item)];
    }
    return in;
}

using road::markerAt;
using road::popupMotion;
using road::reachMainPage;
using road::reachMap;

/// A player past the first fight and past the tutorial of the first level, whose scripted swipes the quick
/// win below would skip; the tutorial that follows a first win still has its say over the result.
class TheLevelRoad : public testing::Test {
protected:
    TheLevelRoad() {
        EXPECT_EQ(Store::instance().open(folder.path()), std::nullopt);
        for (const int guideline : {1, 2})
            Store::instance().setInt(fmt::format("GuidancePoint{}_Checked", guideline),
                                     static_cast<int>(GuidanceState::KeyPointPassed));
        // The store is closed so that the driver can open the same folder and find these flags in
        // it.
        Store::instance().close();
    }

    std::filesystem::path record() const { return folder.path() / "won.txt"; }

    testing_support::TemporaryFolder folder;
};

/// Plays the win, checks what it gave, and leaves what the profile then holds in `record()`.
void winTheFirstLevel(const std::filesystem::path& profileFolder, const std::filesystem::path& record) {
    // The driver is destroyed when this function returns, which matters because the caller then
    // leaves by `std::_Exit`, and that runs no destructors.
    playtest::Driver game({.profile = profileFolder});
    UserData& profile = *UserData::getInstance();
    MainScene& home = reachMainPage(game);
    const Progress before = Progress::now();
    // A failed assertion only returns from this function. The record then stays unwritten, and the
    // caller turns the failure into exit code 1.
    ASSERT_EQ(before.newestLevel, firstLevel);
    ASSERT_EQ(before.stars, 0);

    // A pointer, because the fight replaces this map and a new one is fetched afterwards.
    auto* map = &reachMap(game, home);
    ASSERT_TRUE(game.runUntil([&] { return map->getHeadButton()->isVisible(); }));
    game.run(3);
    const Point start = markerAt(*map);
    EXPECT_LT(distance(start, map->getLevelWorldPosition(firstLevel)), 1);

    // Buttons are counted from 0, levels from 1.
    game.tap(map->getBtn(firstLevel - 1));
    game.waitFor<CustomDataLayer>();
    game.run(popupMotion);
    game.tap("beginBtn");
    auto* fight = game.waitFor<GameScene>(60);
    game.waitUntil([&] { return fight->awaitsMove(); }, 60);

    // Every blow fells the monster on show at once; the heroes are never touched, which is worth three stars.
    game.waitUntil(
        [&] {
            // The condition is polled, so it strikes again whenever a living monster stands there;
            // the check for death spares one that has already fallen. Ten times its full life is
            // more than it can have left.
            if (Pet& monster = fight->fighter(Side::Monster); !monster.isDead())
                fight->currentBloodBar(Side::Monster, monster.getTotalBloodNum() * 10, false, SkillId::None);
            return game.tryFindByTag(PopupTag::battleResult) != nullptr;
        },
        90);
    auto* result = game.waitFor<GameResultLayer>();
    ui::Widget* next = result->getLayout()->find("nextBtn");
    game.waitUntil([&] { return next->getScale() >= 1; }, 30);
    game.run(3);

    const Progress won = Progress::now();
    const PveConfig& level = *PveConfig::getByTag(firstLevel);
    EXPECT_EQ(won.stars, 3);
    EXPECT_EQ(won.coins, before.coins + rules::victoryCoins(level.moneyReward, 3, profile.getVipLevel()));
    EXPECT_EQ(won.newestLevel, firstLevel + 1);
    const int exp = rules::victoryExp(level.expReward, 3, profile.getVipLevel());
    // Gives 0 for a level without a row in the table instead of following a null pointer.
    const auto need = [](int petLevel) {
        const ExpConfig* step = ExpConfig::getByTag(petLevel);
        return step ? step->upgradeExp : 0;
    };
    for (std::size_t pet = 0; pet < won.pets.size(); ++pet) {
        const auto [petLevel, inLevel] = before.pets[pet];
        const rules::PetProgress grown = rules::gainExp({petLevel, inLevel}, exp, need, rules::maxPetLevel);
        // Pairs compare by level first, so going from level 1 with 90 experience to level 2 with 5
        // counts as a gain.
        EXPECT_GT(won.pets[pet], before.pets[pet]) << "member " << pet << " gained no experience";
        EXPECT_EQ(won.pets[pet], std::pair(grown.level, grown.expInLevel)) << "member " << pet;
    }
    // Starts from what was held before, so items already owned do not upset the count, and an item
    // listed twice is expected twice.
    std::map<ItemId, int> expected = before.loot;
    for (std::size_t i = 0; i < level.firstLoots.size() && i < mostLootShown; ++i)
        ++expected[level.firstLoots[i]];
    EXPECT_EQ(won.loot, expected);

    game.tap(next);
    map = game.waitFor<MapScene>(60);
    game.waitUntil([&] { return profile.getBackTag() == firstLevel + 1 && game.tryFind<CustomDataLayer>(); },
                   30);
    EXPECT_EQ(game.find<CustomDataLayer>()->getCustomTag(), firstLevel + 1) << "the next level's popup opens";
    EXPECT_LT(distance(markerAt(*map), map->getLevelWorldPosition(firstLevel + 1)), 1)
        << "the marker has jumped to the next level";
    // Shows that the marker really moved, which the check above could not tell if the two levels
    // lay close together.
    EXPECT_GT(distance(markerAt(*map), start), 10);
    // The profile is read afresh because `won` was taken before the marker moved on. The temporary
    // stream closes at the end of this statement, so the text is written out before `std::_Exit`,
    // which flushes no streams.
    std::ofstream(record) << Progress::now();
}

TEST_F(TheLevelRoad, WinsTheFirstLevelByTouchesAndFindsItAllAgainAfterARelaunch) {
    // Runs only in the child process. It exits with 0 when all checks passed, 1 when one failed
    // and 2 when an exception ended the run.
    const auto earlierRun = [&] {
        try {
            winTheFirstLevel(folder.path(), record());
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
            std::_Exit(2);
        }
        // The parent sees only what this process wrote to stderr.
        const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
        for (int part = 0; part < result.total_part_count(); ++part)
            if (const testing::TestPartResult& failure = result.GetTestPartResult(part); failure.failed())
                std::cerr << failure.file_name() << ':' << failure.line_number() << ": " << failure.summary()
                          << '\n';
        std::_Exit(testing::Test::HasFailure() ? 1 : 0);
    };
    // What the child changes in memory is lost to this process; only the files in `folder` carry
    // over.
    EXPECT_EXIT(earlierRun(), testing::ExitedWithCode(0), "");
    Progress won;
    ASSERT_TRUE(std::ifstream(record()) >> won) << "the first run left no record";

    playtest::Driver game({.profile = folder.path()});
    MainScene& home = reachMainPage(game);
    EXPECT_EQ(Progress::now(), won);
    // Equality alone would also hold for two profiles without a win.
    EXPECT_EQ(won.newestLevel, firstLevel + 1);

    MapScene& map = reachMap(game, home);
    game.run(4);
    EXPECT_LT(distance(markerAt(map), map.getLevelWorldPosition(firstLevel + 1)), 1);
    EXPECT_EQ(PveConfig::getByTag(firstLevel + 1)->getStar(), 0);
}

} // namespace
} // namespace tilewander
