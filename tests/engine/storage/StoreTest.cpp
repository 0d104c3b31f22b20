/*
 * Checks that a store of named values survives closing, damage, failed writes and sudden death.
 * Values are set in memory and reach profile.sav through sync, commit or close, and a new open
 * reads them back. A folder admits one open store at a time, so tests close the store before
 * another store or process opens it. Several tests compare the file's bytes directly, to show that
 * a failure left them alone.
 */
#include "engine/storage/Store.h"
#include "engine/storage/Files.h"
#include "support/FaultLog.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

namespace engine {
namespace {

struct StoreTest : testing::Test {
    // A failed ASSERT returns from this helper only, so the calling test goes on.
    void open() { ASSERT_EQ(store.open(folder.path()), std::nullopt); }
    void saveCoins(int coins) {
        store.setInt("coins", coins);
        store.sync();
    }

    TemporaryFolder folder;
    Store store;
};

TEST_F(StoreTest, ValuesOfEveryKindComeBack) {
    open();
    store.setInt("int", -7);
    store.setBool("bool", true);
    store.setFloat("float", 0.1f);
    // The key holds the separator and a line break, and the value also a backslash followed by n,
    // which must not come back as a line break.
    store.setString("a=b\n", "一\n=\\n");
    store.close();

    Store next;
    ASSERT_EQ(next.open(folder.path()), std::nullopt);
    EXPECT_EQ(next.getInt("int"), -7);
    EXPECT_TRUE(next.getBool("bool"));
    EXPECT_EQ(next.getFloat("float"), 0.1f);
    EXPECT_EQ(next.getString("a=b\n"), "一\n=\\n");
    EXPECT_EQ(next.getInt("absent", 55), 55);
}

TEST_F(StoreTest, ASecondGameIsRefused) {
    open();
    EXPECT_THAT(Store().open(folder.path()), testing::Optional(testing::HasSubstr("another game")));
}

TEST_F(StoreTest, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
    open();
    saveCoins(1);
    saveCoins(2);
    store.close();
    std::string damaged = *files::readPlain(folder.path() / "profile.sav");
    // One changed digit keeps the length, so the damage has to be noticed from the content. The
    // copy used instead holds 1, the state before the last save.
    damaged[damaged.find('2')] = '9';
    folder.write("profile.sav", damaged);

    const ExpectFault fault("using the last good copy");
    open();
    EXPECT_EQ(store.getInt("coins"), 1);
    saveCoins(3);
    EXPECT_EQ(files::readPlain(folder.path() / "profile.sav.damaged-1"), damaged);
}

TEST_F(StoreTest, AFailedWriteIsLoggedLosesNothingAndIsTriedAgain) {
    open();
    saveCoins(1);
    const auto saved = files::readPlain(folder.path() / "profile.sav");
    // Every write to /dev/full fails for lack of space, so the save breaks before it can replace
    // profile.sav.
    std::filesystem::create_symlink("/dev/full", folder.path() / "profile.tmp");
    {
        const ExpectFault fault("No space left");
        saveCoins(2);
    }
    EXPECT_EQ(files::readPlain(folder.path() / "profile.sav"), saved);

    std::filesystem::remove(folder.path() / "profile.tmp");
    // The 2 never reached the file in the failed write, so finding it now shows that the store
    // kept it and wrote it later.
    open();
    EXPECT_EQ(store.getInt("coins"), 2);
}

TEST_F(StoreTest, AReadOnlyFolderIsLoggedAndItsSaveKept) {
    open();
    saveCoins(1);
    store.close();
    const auto saved = files::readPlain(folder.path() / "profile.sav");
    namespace fs = std::filesystem;
    fs::permissions(folder.path() / "profile.sav",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const auto readAndEnter = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(folder.path(), readAndEnter);
    const auto playOnAReadOnlyFolder = [&] {
        // Root may write anywhere, so the game runs as nobody.
        constexpr uid_t nobody = 65534;
        if (getuid() == 0 && setuid(nobody) != 0)
            std::_Exit(2);
        if (store.open(folder.path()) || store.getInt("coins") != 1)
            std::_Exit(3);
        saveCoins(2);
        std::_Exit(wasLogged("cannot save the profile") && wasLogged("Permission denied") ? 0 : 4);
    };
    // The statement runs in a child process, so its change of user and its exit leave this one
    // untouched. Code 2 means the user could not be changed, 3 that the save was not read, and 4
    // that a message was not logged.
    EXPECT_EXIT(playOnAReadOnlyFolder(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(files::readPlain(folder.path() / "profile.sav"), saved);
    // Entries of a folder can be deleted only while it is writable.
    fs::permissions(folder.path(), fs::perms::owner_all);
}

TEST_F(StoreTest, AKillAtAnyMomentLeavesAWholeFrame) {
    constexpr int kills = 200;
    std::mt19937 random(1);
    int progress = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const pid_t game = fork();
        if (game == 0) {
            for (open();; store.commit()) {
                store.setInt("paid", store.getInt("paid") + 1);
                // This flush falls between the two halves of a frame. If it wrote paid without
                // received, a kill before the commit would leave them unequal.
                store.flush();
                store.setInt("received", store.getInt("received") + 1);
            }
        }
        usleep(random() % 20'000);
        ::kill(game, SIGKILL);
        // The child must be gone before the store is opened here, or the folder would still be in
        // use.
        waitpid(game, nullptr, 0);

        open();
        ASSERT_EQ(store.getInt("paid"), store.getInt("received"));
        // A kill before the first commit of a round leaves the count as it was, so equality is
        // allowed but a loss is not.
        ASSERT_GE(store.getInt("paid"), progress);
        progress = store.getInt("paid");
        store.close();
    }
    EXPECT_GT(progress, 0);
}

} // namespace
} // namespace engine
