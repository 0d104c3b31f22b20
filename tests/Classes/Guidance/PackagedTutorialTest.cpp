#include "Classes/OnAPage.h"
#include "Guidance/GuidanceHelper.h"
#include "config/GuidanceConfig.h"

#include <set>

namespace tilewander {
namespace {

constexpr int guidelines = 24;
constexpr int restorePrelude = 9999;
constexpr int dialogPanel = 1;
/// The wins at levels 21, 31, 41 and 51 have a guideline number but nothing to teach.
const std::set<int> withoutSteps{12, 16, 18, 21};

class ThePackagedTutorial : public testing::Test {
protected:
    playtest::Driver game{{.launch = false}};
    GuidanceHelper& guidance = *GuidanceHelper::sharedGuidanceHelper();
};

TEST_F(ThePackagedTutorial, StartsEachGuidelineThatTeachesAndCanResumeEachThatHasAKeyPoint) {
    for (int guideline = 1; guideline <= guidelines; ++guideline) {
        SCOPED_TRACE(guideline);
        const GuidanceConfig* enter = GuidanceConfig::getEnterPoint(guideline);
        EXPECT_EQ(enter == nullptr, withoutSteps.contains(guideline));
        if (guidance.hasKeyPoint(guideline)) {
            EXPECT_NE(GuidanceConfig::getRestorePoint(guideline), nullptr);
        }

        // The chain from the enter point stays in its guideline and comes to an end.
        std::set<int> seen;
        for (const GuidanceConfig* step = enter; step; step = GuidanceConfig::getByTag(step->next)) {
            ASSERT_TRUE(seen.insert(step->id).second) << "step " << step->id << " comes round again";
            EXPECT_EQ(step->guideline, guideline) << "step " << step->id;
            EXPECT_FALSE(step->word.empty()) << "step " << step->id;
        }
    }
}

TEST_F(ThePackagedTutorial, WelcomesAReturningPlayerFromASpeakerThatPointsAtTheExploreIsland) {
    const GuidanceConfig* prelude = GuidanceConfig::getByTag(restorePrelude);
    ASSERT_NE(prelude, nullptr);
    // The panel's slide ends in the ordinary highlight, which has nothing to show for the prelude.
    EXPECT_NE(prelude->appear, dialogPanel);
    EXPECT_EQ(prelude->jump, 1);
}

} // namespace
} // namespace tilewander
