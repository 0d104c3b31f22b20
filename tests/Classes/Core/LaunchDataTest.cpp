// The launch with a table that no page can do without missing or cut short.

#include "playtest/Driver.h"
#include "support/FaultLog.h"
#include "support/TemporaryFolder.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace tilewander {
namespace {

namespace fs = std::filesystem;

struct Damage {
    const char* table;
    bool cutShort; ///< Else missing.
};

/// The packaged data, linked file by file, with the one table left out or cut to half its length.
void copyDataWith(const fs::path& copy, const Damage& damage) {
    const fs::path packaged = playtest::packagedData();
    for (const auto& entry : fs::recursive_directory_iterator(packaged)) {
        const fs::path there = copy / fs::relative(entry.path(), packaged);
        if (entry.is_directory())
            fs::create_directories(there);
        else if (entry.path().filename() != damage.table)
            fs::create_symlink(entry.path(), there);
        else if (damage.cutShort) {
            fs::copy_file(entry.path(), there);
            fs::resize_file(there, entry.file_size() / 2);
        }
    }
}

class ALaunch : public testing::TestWithParam<Damage> {};

TEST_P(ALaunch, WithoutATableItCannotDoWithoutStopsAndNamesIt) {
    const testing_support::TemporaryFolder folder;
    copyDataWith(folder.path() / "data", GetParam());
    // A table cut short is also named as damaged where it is read.
    const ExpectFault named(GetParam().table);
    playtest::Driver game({.data = folder.path() / "data"});
    EXPECT_TRUE(wasLogged(
        fmt::format("The table {} is missing or damaged: the game cannot start", GetParam().table)));
    EXPECT_TRUE(game.host().hasFinished);
    EXPECT_EQ(game.scene(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Tables, ALaunch,
                         testing::Values(Damage{"pet_config.json", false},
                                         Damage{"monster_config.json", false},
                                         Damage{"pve_config.json", false}, Damage{"pet_config.json", true},
                                         Damage{"pve_config.json", true}));

} // namespace
} // namespace tilewander
