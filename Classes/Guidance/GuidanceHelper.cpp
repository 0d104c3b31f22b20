/*
 * Runs the tutorial: it finds the guideline due on a page, remembers the current step and answers
 * the player's moves with events. A guideline's saved state goes from not started to entered to
 * key point passed; one without a key point counts as finished once entered. The check methods put
 * a GuidanceLayer for a step on the page and return false, or return true when there is nothing to
 * show. The callbacks then move currentStep_ along the next links or clear it. Only one step is
 * current at a time, and the checks and actions share it.
 */
#include "Guidance/GuidanceHelper.h"

#include "Core/Event.h"
#include "Core/GameDatas.h"
#include "Core/Lang.h"
#include "Guidance/GuidanceLayer.h"
#include "Widgets/Layering.h"
#include "config/GuidanceConfig.h"
#include "config/PetConfig.h"
#include "config/PveConfig.h"
#include "config/SkillConfig.h"
#include "engine/storage/Store.h"

#include <algorithm>
#include <map>

namespace tilewander {
namespace {

// checkRestoreGuidancePoint() tries guidelines 1 up to this number, so a higher one would not be
// resumed.
constexpr int guidelineCount = 24;
constexpr int firstFightGuideline = 1;
constexpr int taughtNewPet = 2;
constexpr int firstFightMap = 9001;
constexpr int firstFightBackground = 3;

// Steps with a rule of their own.
constexpr int firstStep = 1;
constexpr int awaitNewPetStep = 73;
constexpr int restorePrelude = 9999;

constexpr std::array swipeDownSteps{4, 7, 12, 16, 17, 26, 27, 51, 94};
constexpr std::array swipeUpSteps{8};
constexpr std::array swipeLeftSteps{11, 23, 109};
// clang-format off
constexpr std::array touchSteps{37, 38, 39, 41, 42, 43, 44, 45, 46, 47, 56, 57, 59, 60, 61, 64, 65, 66, 67, 68, 69, 70,
                                72, 75, 76, 77, 83, 84, 87, 88, 89, 90, 91, 92, 98, 99, 103, 104, 105, 113, 122, 123};
// clang-format on

using GuidelineByLevel = std::map<int, int>;
// Maps a level to the guideline it triggers: starting level 11 triggers guideline 7.
const GuidelineByLevel atFightStart{{11, 7},  {12, 8},  {18, 13}, {24, 17},
                                    {30, 19}, {31, 15}, {36, 22}, {51, 20}};
const GuidelineByLevel atFightEnd{{1, 3}, {2, 4}, {3, 5}, {5, 6}, {10, 10}, {15, 9}, {25, 14}};

bool isAmong(int step, const auto& steps) {
    return std::ranges::find(steps, step) != steps.end();
}

std::string statusKey(int guideline) {
    return Lang::format("GuidancePoint%d_Checked", guideline);
}

void saveStatus(int guideline, GuidanceState state) {
    Store::instance().setInt(statusKey(guideline), toInt(state));
    Store::instance().flush();
}

bool canTeachSkillUp() {
    const auto* skill = SkillConfig::getByTag(SkillId::HongLiu);
    const auto* pet = PetConfig::getByTag(firstPetId);
    // The division drops the remainder: a pet of level 9 gives 1, enough for a skill of level 1,
    // while a skill of level 2 needs a pet of level 10. From skill level 4 on the lesson is not
    // offered.
    return skill && pet && skill->getLevel() <= 3 && pet->getPetLevel() / 5 >= skill->getLevel();
}

bool canTeachStageUp() {
    const auto* pet = PetConfig::getByTag(firstPetId);
    return pet && pet->getPetStage() <= 1;
}

} // namespace

GuidanceHelper* GuidanceHelper::sharedGuidanceHelper() {
    // Created on first use and never deleted here, so layers can keep the pointer.
    static auto* instance = new GuidanceHelper;
    return instance;
}

int GuidanceHelper::getCurrGuidanceId() const {
    return currentStep_ ? currentStep_->id : 0;
}

GuidanceState GuidanceHelper::getStatus(int guideline) const {
    return GuidanceState{Store::instance().getInt(statusKey(guideline))};
}

// Overwrites whatever was saved. After markKeyPoint() it would turn a finished guideline back into
// a half-done one.
void GuidanceHelper::markEnterPoint(int guideline) {
    saveStatus(guideline, GuidanceState::Entered);
}

void GuidanceHelper::markKeyPoint(int guideline) {
    saveStatus(guideline, GuidanceState::KeyPointPassed);
}

bool GuidanceHelper::hasKeyPoint(int guideline) const {
    return GuidanceConfig::getKeyPoint(guideline) != nullptr;
}

bool GuidanceHelper::checkFinishedGuidancePoint(int guideline) const {
    const GuidanceState state = getStatus(guideline);
    // A guideline that has a key point is still unfinished while merely entered; that is the state
    // getRestoreGuidance() looks for.
    return state == GuidanceState::KeyPointPassed ||
           (state != GuidanceState::NotStarted && !hasKeyPoint(guideline));
}

bool GuidanceHelper::checkFirstFightGuidance() const {
    return checkFinishedGuidancePoint(firstFightGuideline);
}

GuidanceConfig* GuidanceHelper::getGuidance(int guideline) const {
    const bool due = guideline > 0 && getStatus(guideline) == GuidanceState::NotStarted;
    return due ? GuidanceConfig::getEnterPoint(guideline) : nullptr;
}

GuidanceConfig* GuidanceHelper::getRestoreGuidance(int guideline) const {
    const bool halfDone = getStatus(guideline) == GuidanceState::Entered && hasKeyPoint(guideline);
    return halfDone ? GuidanceConfig::getRestorePoint(guideline) : nullptr;
}

bool GuidanceHelper::checkGuidancePoint(int guideline, Node* page) {
    // While a step is current, the guideline asked for is ignored and the current step is shown on
    // this page instead.
    if (!currentStep_) {
        isRestore_ = false;
        currentStep_ = getGuidance(guideline);
    }
    if (!currentStep_)
        return true;
    addLayer(*currentStep_, page)->doGuidance();
    return false;
}

bool GuidanceHelper::checkRestoreGuidancePoint(Node* page) {
    // The prelude is only what the layer shows; currentStep_ already holds the step to resume.
    // Without a prelude entry nothing is restored.
    GuidanceConfig* prelude = GuidanceConfig::getByTag(restorePrelude);
    for (int guideline = 1; prelude && guideline <= guidelineCount; ++guideline) {
        if (GuidanceConfig* step = getRestoreGuidance(guideline)) {
            currentStep_ = step;
            // Remembered so that guidanceJumpCallback() does not move past the step being resumed.
            restoreMarkers_.insert(step->id);
            addLayer(*prelude, page)->doRestoreGuidance();
            isRestore_ = true;
            return false;
        }
    }
    return true;
}

bool GuidanceHelper::checkGameStartGuidancePoint(int level, Node* page) {
    // The test comes first because at() throws for a level without an entry. Such a level returns
    // true, as if its guideline were not due.
    return !atFightStart.contains(level) || checkGuidancePoint(atFightStart.at(level), page);
}

bool GuidanceHelper::checkGameEndGuidancePoint(int level, Node* page) {
    return !atFightEnd.contains(level) || checkGuidancePoint(atFightEnd.at(level), page);
}

void GuidanceHelper::checkNewPetGuidancePoint(int petId, Node* page) {
    if (petId != taughtNewPet)
        return;
    // When the tutorial is already waiting for this pet, its arrival completes the wait; otherwise
    // the pet's own guideline is checked.
    if (getCurrGuidanceId() == awaitNewPetStep)
        Event::post(Event::doTouchAction);
    else
        checkGuidancePoint(guidanceStep::secondPetGuideline, page);
}

bool GuidanceHelper::checkGuidanceGameAction() {
    const int step = getCurrGuidanceId();
    if (isAmong(step, swipeDownSteps))
        Event::post(Event::doSwipeDownAction);
    else if (isAmong(step, swipeUpSteps))
        Event::post(Event::doSwipeUpAction);
    else if (isAmong(step, swipeLeftSteps))
        Event::post(Event::doSwipeLeftAction);
    else
        return false;
    return true;
}

bool GuidanceHelper::checkGuidanceUIAction() {
    const int step = getCurrGuidanceId();
    // The waiting step accepts a touch only once the second pet's guideline is finished; before
    // that, checkNewPetGuidancePoint() answers it.
    const bool awaited =
        isAmong(step, touchSteps) ||
        (step == awaitNewPetStep && checkFinishedGuidancePoint(guidanceStep::secondPetGuideline));
    if (awaited)
        Event::post(Event::doTouchAction);
    return awaited;
}

GAME_DATAS GuidanceHelper::getFirstFightData() const {
    GAME_DATAS data;
    data.levelId = guidedLevelId;
    data.background = firstFightBackground;
    data.vHeroIndex.assign(firstFightTeam.begin(), firstFightTeam.end());
    data.mapData.readMap(firstFightMap);
    if (const auto* level = PveConfig::getByTag(guidedLevelId))
        data.vMonsterIndex = level->monsters;
    return data;
}

void GuidanceHelper::markStepShown(const GuidanceConfig& step) {
    // An opening step that is an entry marker is noted on completion instead, in
    // markStepCompleted(). The very first step is left out too, so merely showing it leaves its
    // guideline not started.
    if (step.first == 1 && step.point != GuidanceConfig::entryMarker && step.id != firstStep)
        markEnterPoint(step.guideline);
}

void GuidanceHelper::markStepCompleted(const GuidanceConfig& step) {
    // The prelude is shown ahead of a resumed step and must not change any saved state.
    if (step.id == restorePrelude)
        return;
    if (step.first == 1 && step.point == GuidanceConfig::entryMarker)
        markEnterPoint(step.guideline);
    if (step.point == GuidanceConfig::keyPoint)
        markKeyPoint(step.guideline);
}

bool GuidanceHelper::endsAfter(const GuidanceConfig& step) const {
    // The sequence ends when the next step has no entry, or when it would teach something that is
    // already done or not yet possible.
    if (!GuidanceConfig::getByTag(step.next))
        return true;
    switch (step.next) {
    case guidanceStep::welcomeSecondPet: return checkFinishedGuidancePoint(guidanceStep::secondPetGuideline);
    case guidanceStep::skillUp: return !canTeachSkillUp();
    case guidanceStep::stageUp: return !canTeachStageUp();
    default: return false;
    }
}

void GuidanceHelper::guidanceJumpCallback() {
    // On a resumed step a jump does nothing; guidanceContinueCallback() still moves on from it.
    if (!restoreMarkers_.contains(getCurrGuidanceId()))
        guidanceContinueCallback();
}

void GuidanceHelper::guidanceContinueCallback() {
    // A next id without an entry leaves no current step, the same state as after
    // guidanceEndCallback().
    if (currentStep_)
        currentStep_ = GuidanceConfig::getByTag(currentStep_->next);
}

void GuidanceHelper::guidanceEndCallback() {
    // With no current step, checkGuidancePoint() looks up the guideline it is asked for again.
    currentStep_ = nullptr;
}

GuidanceLayer* GuidanceHelper::addLayer(GuidanceConfig& step, Node* page) {
    auto* layer = GuidanceLayer::createWithGuidanceConfig(&step, this);
    page->addChild(layer, zOrder::guidance);
    return layer;
}

} // namespace tilewander
