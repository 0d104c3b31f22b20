#pragma once

#include "Core/Prelude.h"

#include <array>
#include <set>

namespace engine {
class Node;
}

namespace tilewander {

class GuidanceConfig;
class GuidanceLayer;
struct GAME_DATAS;

/// How far a guideline has come; saved for each.
enum class GuidanceState { NotStarted, Entered, KeyPointPassed };

/// The tutorial's steps and guidelines that other screens ask about.
namespace guidanceStep {
constexpr int skillUp = 66;           ///< The pet home's skill training is taught.
constexpr int welcomeSecondPet = 74;  ///< The second pet, from level 10's task, is welcomed.
constexpr int stageUp = 89;           ///< The pet home's stage-up is taught.
constexpr int secondPetArrived = 121; ///< The second pet came by other means and is shown.
constexpr int secondPetGuideline = 24;
} // namespace guidanceStep

/// The tutorial's controller: it knows the step that is due, starts and resumes guidelines, and tells
/// which of the player's acts complete a step.
class GuidanceHelper : public Object {
public:
    static constexpr std::array firstFightTeam{4, 5, 2, 1};

    static GuidanceHelper* sharedGuidanceHelper();

    /// The step that is due, or 0.
    int getCurrGuidanceId() const;
    bool getIsRestore() const { return isRestore_; }
    void setIsRestore(bool restore) { isRestore_ = restore; }

    // Saved progress
    GuidanceState getStatus(int guideline) const;
    void markEnterPoint(int guideline);
    void markKeyPoint(int guideline);
    bool hasKeyPoint(int guideline) const;
    bool checkFinishedGuidancePoint(int guideline) const;
    bool checkFirstFightGuidance() const;
    /// The first step of a guideline that has not started, else null.
    GuidanceConfig* getGuidance(int guideline) const;
    /// Where a half-done guideline resumes, else null.
    GuidanceConfig* getRestoreGuidance(int guideline) const;

    // Each of these may put a step on the page. They answer true when the page is free to go on, and
    // FALSE when a step is now shown.
    /// Shows the step that is due or, when none is, starts the guideline; 0 starts nothing.
    bool checkGuidancePoint(int guideline, Node* page);
    bool checkRestoreGuidancePoint(Node* page);
    bool checkGameStartGuidancePoint(int level, Node* page);
    bool checkGameEndGuidancePoint(int level, Node* page);
    void checkNewPetGuidancePoint(int petId, Node* page);

    // Each of these reports an act of the player, and answers true when the due step was waiting for it.
    bool checkGuidanceGameAction();
    bool checkGuidanceUIAction();

    GAME_DATAS getFirstFightData() const;

    // For the layer that shows the steps.
    GuidanceConfig* getCurrentStep() const { return currentStep_; }
    /// Marks the guideline as entered if showing this step does that.
    void markStepShown(const GuidanceConfig& step);
    void markStepCompleted(const GuidanceConfig& step);
    /// Whether the guideline stops at this step: it is the last, or the next has nothing left to teach.
    bool endsAfter(const GuidanceConfig& step) const;
    void guidanceJumpCallback();
    void guidanceContinueCallback();
    void guidanceEndCallback();

private:
    GuidanceHelper() = default;

    GuidanceLayer* addLayer(GuidanceConfig& step, Node* page);

    GuidanceConfig* currentStep_ = nullptr;
    bool isRestore_ = false;
    std::set<int> restoreMarkers_; ///< The steps at which a guideline has been resumed since the launch.
};

} // namespace tilewander
