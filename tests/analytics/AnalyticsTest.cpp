/*
 * Writes 2001 events of over 1000 bytes each, about 2 MB, and checks that all files in the folder
 * together stay below 300,000 bytes with the last event at the end of the current log.
 */
#include "analytics/Analytics.h"
#include "engine/storage/Files.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(Analytics, TheLogStaysBoundedAndKeepsTheNewestEvent) {
    const TemporaryFolder folder;
    analytics::setLogFile(folder.path() / "events.log");
    for (int i = 0; i <= 2000; ++i) {
        analytics::event("113", std::string(1000, '-') + std::to_string(i));
        analytics::update();
    }

    std::uintmax_t total = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.path()))
        total += file.file_size();
    EXPECT_LT(total, 300'000u);
    EXPECT_TRUE(engine::files::readPlain(folder.path() / "events.log")->ends_with("-2000\n"));
}

} // namespace
