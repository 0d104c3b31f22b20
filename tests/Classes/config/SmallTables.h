#pragma once

#include "Core/Event.h"
#include "engine/storage/Files.h"
#include "support/TemporaryFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <vector>

namespace testing_support {

/// A fixture whose data is a few hand-written tables, so that tuning the real ones breaks no test of a rule.
/// A test may replace any of them before its first use.
class SmallTables : public testing::Test {
protected:
    SmallTables() {
        engine::files::setDataRoot(folder.path());
        table("pet", R"([
            {"id": 1, "piece_id": 1001, "stage": 1, "hp": 100, "hp_add": 10, "attack": 50, "skill1": 2, "skill2": 13},
            {"id": 2, "piece_id": 1002, "stage": 1, "hp": 9000, "skill1": 2},
            {"id": 3, "piece_id": 1003, "stage": 3, "hp": 5000, "skill1": 2},
            {"id": 4, "piece_id": 1004, "stage": 1, "hp": 5000, "skill1": 2}])");
        table("skill", R"([{"id": 2}, {"id": 13, "skill_coefficient1": 7, "add_coefficient1": 2}])");
        table("prop",
              R"([{"id": 1001}, {"id": 1003}, {"id": 2001}, {"id": 3001, "effect": 30}, {"id": 3003}])");
    }

    void table(std::string_view name, std::string_view json) const {
        folder.write(fmt::format("{}_config.json", name), json);
    }

    /// Notes each of these notifications in `heard` from now on.
    void listenTo(std::initializer_list<tilewander::Event::Name> names) {
        for (const auto name : names)
            tilewander::Event::add(
                &listener_, [this, name] { heard.push_back(name); }, name);
    }

    TemporaryFolder folder;
    std::vector<tilewander::Event::Name> heard;

private:
    engine::Object listener_;
};

} // namespace testing_support

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::SmallTables;
