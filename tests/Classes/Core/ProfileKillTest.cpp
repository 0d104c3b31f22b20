// The profile through the game's own trades, with the saving process killed at random moments.

#include "Core/UserData.h"
#include "Rules/Prices.h"
#include "Widgets/RewardNode.h"
#include "engine/storage/Store.h"
#include "playtest/Driver.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

namespace tilewander {
namespace {

constexpr int kills = 200;
/// More than the trades can spend before the last kill, so that every trade is paid in full.
constexpr int startingDiamonds = 10'000'000;
constexpr auto longestLife = std::chrono::microseconds(20'000);

/// Buys coin packs with diamonds, a pack a frame, through the popup that shows them, until it is killed.
/// Writes a byte to `ready` once the first trade is made.
[[noreturn]] void tradeUntilKilled(const std::filesystem::path& profile, int ready) {
    playtest::Driver game({.launch = false, .profile = profile});
    UserData& user = *UserData::getInstance();
    if (!user.getDiamond() && !user.getCoin()) {
        user.setDiamond(startingDiamonds);
        engine::Store::instance().sync();
    }
    const int pack = rules::coinPackSize(user.getPetsMaxLevel());
    for (bool first = true;; first = false) {
        game.scene()->addChild(RewardNode::create({{ItemId::Coin, pack}}, true, false));
        game.step();
        game.scene()->removeAllChildren();
        // The first frame loads the pictures, and takes longer than the others.
        if (first) [[maybe_unused]]
            const auto written = write(ready, "!", 1);
    }
}

struct Holdings {
    int coins = -1;
    int diamonds = -1;
    int pack = 0; ///< The coins of one pack.
};

/// What a new process finds in the profile. The game's saved values are read once a process, so each
/// launch gets a process of its own.
Holdings relaunch(const std::filesystem::path& profile) {
    int pipe[2];
    if (::pipe(pipe) != 0)
        return {};
    if (fork() == 0) {
        const playtest::Driver game({.launch = false, .profile = profile});
        const UserData& user = *UserData::getInstance();
        const Holdings found{user.getCoin(), user.getDiamond(), rules::coinPackSize(user.getPetsMaxLevel())};
        [[maybe_unused]] const auto written = write(pipe[1], &found, sizeof found);
        std::_Exit(0);
    }
    Holdings found;
    if (read(pipe[0], &found, sizeof found) != sizeof found)
        found = {};
    close(pipe[0]);
    close(pipe[1]);
    wait(nullptr);
    return found;
}

TEST(AProfile, KeepsEveryTradeWholeWhenTheGameIsKilledWhileSaving) {
    const testing_support::TemporaryFolder folder;
    const auto profile = folder.path() / "profile";
    std::mt19937 random(1);
    int coinsSeen = 0;
    for (int kill = 0; kill < kills; ++kill) {
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0)
            tradeUntilKilled(profile, pipe[1]);
        char byte = 0;
        ASSERT_EQ(read(pipe[0], &byte, 1), 1) << "the game died before it traded";
        close(pipe[0]);
        close(pipe[1]);
        usleep(std::uniform_int_distribution<unsigned>(0, longestLife.count())(random));
        ::kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the game died on its own: " << status;

        const Holdings found = relaunch(profile);
        ASSERT_GT(found.pack, 0) << "the profile did not load after kill " << kill;
        // Each diamond spent is in the coins, and the other way round.
        ASSERT_EQ(found.coins % found.pack, 0) << "after kill " << kill;
        ASSERT_EQ(found.coins / found.pack * rules::coinPackDiamonds, startingDiamonds - found.diamonds)
            << "a trade was half made, after kill " << kill;
        ASSERT_GE(found.coins, coinsSeen) << "a save that was whole was lost, after kill " << kill;
        coinsSeen = found.coins;
    }
    EXPECT_GT(coinsSeen, 0);
}

} // namespace
} // namespace tilewander
