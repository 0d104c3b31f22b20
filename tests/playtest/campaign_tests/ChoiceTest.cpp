/*
 * Feeds small boards, written as rows of text, to bestMove and checks which two cells it
 * exchanges. Cells count from 0 along the rows from the top, so on a board five wide cell 7 lies
 * in the second row, third column. In the first case exchanging 2 and 7 makes the top row five
 * ones.
 */
#include "playtest/campaign/Choice.h"
#include "Classes/Rules/BoardPicture.h"

#include <gmock/gmock.h>

namespace playtest::campaign {
namespace {

using tilewander::AngerType;
using tilewander::rules::boardPicture;

struct Case {
    const char* name;
    std::vector<std::string> board;
    AngerType charges;
    int cell; ///< One of the two cells of the move that must be chosen.
    // Negative where the partner does not matter, as for the bomb.
    int other;
};

const std::vector<Case> cases{
    {"a run of five over a lower three",
     {"1 1 2 1 1", "3 4 1 5 6", "5 6 3 4 3", "4 3 5 6 5", "2 2 6 2 4"},
     AngerType::None,
     2,
     7},
    {"a colour bomb set off over a run of four",
     {"B 2 3 4 5", "6 3 4 5 6", "1 1 2 1 4", "3 4 1 5 3", "5 6 3 4 5"},
     AngerType::None,
     0,
     -1},
    {"the hero's own colour over an equal three",
     {"2 2 3 2 5", "4 5 6 3 4", "6 3 4 5 6", "3 4 5 6 3", "1 1 4 1 6"},
     AngerType::Colour2,
     2,
     3},
    {"the lower of two equal threes, whose fall may cascade",
     {"2 2 3 2 5", "4 5 6 3 4", "6 3 4 5 6", "3 4 5 6 3", "1 1 4 1 6"},
     AngerType::None,
     22,
     23},
};

TEST(TheCampaignPlayer, ChoosesTheExchangeThatALookAheadValuesMost) {
    for (const Case& example : cases) {
        SCOPED_TRACE(example.name);
        const auto best = bestMove(boardPicture(example.board), example.charges);
        ASSERT_TRUE(best.has_value());
        // Either order of the two cells will do.
        const std::vector<int> cells{best->move.from, best->move.to};
        EXPECT_THAT(cells, testing::Contains(example.cell));
        if (example.other >= 0) {
            EXPECT_THAT(cells, testing::Contains(example.other));
        }
    }
}

TEST(TheCampaignPlayer, FindsNothingOnABoardWithoutAMove) {
    // No colour stands here more than twice, so no exchange can line up three.
    EXPECT_EQ(bestMove(boardPicture({"1 2 3", "4 5 6", "1 2 3"}), AngerType::None), std::nullopt);
}

} // namespace
} // namespace playtest::campaign
