/*
 * Tests how guidance progress is recorded and looked up, by calling the helper directly instead of
 * tapping through an overlay. The fixture's step table must be on the search path before the
 * driver starts. Steps marked shown or completed decide what later lookups return, and the check
 * calls return true when they have no step to start. Pet level, pet stage and stored key points
 * also decide where a guideline ends.
 */
#include "Guidance/GuidanceHelper.h"

#include "Classes/OnAPage.h"
#include "config/GuidanceConfig.h"
#include "config/PetConfig.h"
#include "engine/storage/Files.h"

namespace tilewander {
namespace {

/// A small tutorial that is found before the packaged one.
class GuidanceRules : public testing::Test {
protected:
    GuidanceRules() {
        folder.write(GuidanceConfig::fileName, R"([
            {"id": 1, "guideline": 1, "first": 1, "next": 2}, {"id": 2, "guideline": 1, "point": 2},
            {"id": 30, "guideline": 3, "first": 1, "point": 3},
            {"id": 65, "guideline": 9, "first": 1, "point": 1, "next": 66},
            {"id": 66, "guideline": 9, "point": 2},
            {"id": 73, "guideline": 10, "next": 74}, {"id": 74, "guideline": 10},
            {"id": 88, "guideline": 14, "first": 1, "point": 1, "next": 89},
            {"id": 89, "guideline": 14, "point": 2},
            {"id": 9999, "appear": 1, "action": 1, "jump": 1}])");
        files::addSearchPath(folder.path().string());
        game.emplace(playtest::Options{.launch = false});
    }

    // Dereferences the lookup at once, so the id must be in the table above.
    static GuidanceConfig& step(int id) { return *GuidanceConfig::getByTag(id); }

    TemporaryFolder folder;
    // Optional because members are built before the constructor body, which has to write the table
    // first.
    std::optional<playtest::Driver> game;
    GuidanceHelper& guidance = *GuidanceHelper::sharedGuidanceHelper();
};

TEST_F(GuidanceRules, AGuidelineStartsOnceAndCanBeResumedUntilItsKeyPoint) {
    EXPECT_EQ(guidance.getGuidance(9), &step(65));
    guidance.markStepShown(step(65));
    EXPECT_TRUE(guidance.checkGameEndGuidancePoint(15, nullptr));
    EXPECT_EQ(guidance.getRestoreGuidance(9), &step(65));
    EXPECT_FALSE(guidance.checkFinishedGuidancePoint(9));

    guidance.markStepCompleted(step(66));
    EXPECT_TRUE(guidance.checkFinishedGuidancePoint(9));
    EXPECT_TRUE(guidance.checkRestoreGuidancePoint(nullptr));
}

// Being shown leaves both guidelines at their enter steps. Completion is what counts: step 2
// carries point 2 and step 30 point 3, and either one finishes its guideline.
TEST_F(GuidanceRules, TheFirstFightAndAnEntryMarkerDoNotCountByBeingShown) {
    guidance.markStepShown(step(1));
    guidance.markStepShown(step(30));
    EXPECT_EQ(guidance.getGuidance(1), &step(1));
    EXPECT_EQ(guidance.getGuidance(3), &step(30));

    guidance.markStepCompleted(step(2));
    guidance.markStepCompleted(step(30));
    EXPECT_TRUE(guidance.checkFirstFightGuidance());
    EXPECT_TRUE(guidance.checkFinishedGuidancePoint(3));
}

// The answer depends on the step that next names: 66 for 65, 74 for 73 and 89 for 88. The pet
// changes below flip all three answers at once.
TEST_F(GuidanceRules, AGuidelineEndsBeforeAStepThatHasNothingToTeach) {
    const auto ends = [this] {
        return std::tuple(guidance.endsAfter(step(65)), guidance.endsAfter(step(73)),
                          guidance.endsAfter(step(88)));
    };
    auto& pet = *PetConfig::getByTag(firstPetId);
    pet.setPetLevel(4);
    EXPECT_EQ(ends(), std::tuple(true, false, false));

    pet.setPetLevel(5);
    pet.setPetStage(2);
    guidance.markKeyPoint(24);
    EXPECT_EQ(ends(), std::tuple(false, true, true));
    // Step 89 has no next in the table, so nothing can follow it.
    EXPECT_TRUE(guidance.endsAfter(step(89)));
}

TEST_F(GuidanceRules, HalfDoneGuidelinesResumeLowestFirstAndStayOnTheRestorePointThroughJumps) {
    auto* page = game->show(make<PageBase>(PageTag::Main));
    // Marked in descending order, so resuming at 65 and not 88 shows that the lower number wins
    // over the earlier mark.
    guidance.markEnterPoint(14);
    guidance.markEnterPoint(9);
    ASSERT_FALSE(guidance.checkRestoreGuidancePoint(page));
    EXPECT_TRUE(guidance.getIsRestore());
    EXPECT_EQ(guidance.getCurrGuidanceId(), 65);

    // The welcome back jumps to the next page, and so may the resumed step itself.
    guidance.guidanceJumpCallback();
    guidance.guidanceJumpCallback();
    EXPECT_EQ(guidance.getCurrGuidanceId(), 65);
    guidance.guidanceContinueCallback();
    EXPECT_EQ(guidance.getCurrGuidanceId(), 66);
}

} // namespace
} // namespace tilewander
