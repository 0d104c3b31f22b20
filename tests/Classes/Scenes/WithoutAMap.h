#pragma once

#include "Core/UserData.h"
#include "Scenes/PageBase.h"
#include "playtest/Driver.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tilewander {

/// The packaged data less one level's map, so that the level cannot be fought.
class DataWithoutMap {
public:
    explicit DataWithoutMap(int level) {
        namespace fs = std::filesystem;
        const fs::path source = fs::absolute(playtest::packagedData());
        const std::string map = "level" + std::to_string(level) + ".map";
        for (const auto& entry : fs::recursive_directory_iterator(source)) {
            const fs::path copy = path() / fs::relative(entry.path(), source);
            if (entry.is_directory())
                fs::create_directories(copy);
            else if (entry.path().filename() != map)
                fs::create_symlink(entry.path(), copy);
        }
    }

    std::filesystem::path path() const { return folder_.path() / "data"; }

private:
    testing_support::TemporaryFolder folder_;
};

/// A new player on an empty page, in a game whose level 4 has lost its map.
class WithoutAMap : public testing::Test {
protected:
    static constexpr int mapless = 4;

    WithoutAMap() {
        profile.readData();
        page = game.show(make<PageBase>(PageTag::Map));
    }

    DataWithoutMap data{mapless};
    playtest::Driver game{{.launch = false, .data = data.path()}};
    UserData& profile = *UserData::getInstance();
    PageBase* page = nullptr;
};

} // namespace tilewander
