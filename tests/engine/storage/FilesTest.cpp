/*
 * Checks how files are found under a data root and how their bytes become text or values. Each
 * test writes its files into a temporary folder that serves as the root, then reads them back by
 * relative name. Failed reads come back as an empty optional or a null value, not as an exception.
 */
#include "engine/storage/Files.h"
#include "engine/storage/JsonDocument.h"
#include "engine/storage/PropertyList.h"
#include "support/FaultLog.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct FilesTest : testing::Test {
    // The folder is a member, so it exists before this body hands its path on.
    FilesTest() { files::setDataRoot(data.path()); }
    TemporaryFolder data;
};

TEST_F(FilesTest, EarlierPathsWinAndTheHookSeesEveryFile) {
    data.write("name.txt", "root");
    data.write("late/name.txt", "late");
    data.write("early/name.txt", "early");
    data.write("late/wrapped.txt", "#secret");
    files::addSearchPath("early");
    files::addSearchPath("late");
    files::setDecryptHook([](std::string_view bytes) {
        // An empty result leaves the bytes as they were, which is why "early" is read unchanged
        // while "#secret" loses its mark.
        return bytes.starts_with('#') ? std::optional<std::string>(bytes.substr(1)) : std::nullopt;
    });

    EXPECT_EQ(files::read("name.txt"), "early");
    EXPECT_EQ(files::read(files::fullPath("wrapped.txt")), "secret");
    EXPECT_EQ(files::read("absent.txt"), std::nullopt);
    EXPECT_EQ(files::read("late"), std::nullopt);
}

TEST_F(FilesTest, AFileWrittenAfterTheFirstLookIsFoundToo) {
    data.write("early/seen.txt", "seen");
    files::addSearchPath("early");
    EXPECT_EQ(files::read("seen.txt"), "seen");
    data.write("early/later.txt", "later");
    data.write("later.txt", "root");
    // The first look must not fix what the folder holds: the new file is found there and still
    // wins over the root's.
    EXPECT_EQ(files::read("later.txt"), "later");
    EXPECT_EQ(files::read("./seen.txt"), "seen");
}

TEST_F(FilesTest, PropertyListsReadAsValues) {
    data.write("good.plist", R"(<?xml version="1.0"?><plist><dict>
        <key>tips</key><array><string>你好 &amp; 再见</string><integer>3</integer><real>0.5</real></array>
        <key>on</key><true/></dict></plist>)");
    EXPECT_EQ(readPropertyList("good.plist"), parseJson(R"({"tips": ["你好 & 再见", 3, 0.5], "on": true})"));
}

TEST_F(FilesTest, BadDocumentsAreNamedInTheLog) {
    data.write("bad-cut.plist", "<plist><dict><key>a");
    data.write("bad-deep.json", std::string(5000, '['));
    // The three names share this prefix, so one expectation counts a fault for each document.
    const ExpectFault fault("bad-");
    EXPECT_TRUE(readPropertyList("bad-cut.plist").isNull());
    EXPECT_TRUE(readJsonFile("bad-deep.json").isNull());
    EXPECT_TRUE(readJsonFile("bad-absent.json").isNull());
    EXPECT_EQ(fault.count(), 3);
}

} // namespace
} // namespace engine
