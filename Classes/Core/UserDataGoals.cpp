/*
 * Keeps the lists of open side tasks and honours and switches the red dots for main tasks, side
 * tasks and honours. Both lists come from the same walk, which passes through finished goals and
 * stops at the first unfinished one of a branch. The side task and honour dots are worked out from
 * the lists as last refreshed, so refresh a list before sending its event.
 */
#include "Core/UserData.h"

#include "Core/Event.h"
#include "config/HonorConfig.h"
#include "config/MainTaskConfig.h"
#include "config/TaskConfig.h"

#include <algorithm>

namespace tilewander {
namespace {

/// Appends the first unfinished goal of every branch that starts at `id`.
template <typename Goal>
void appendOpenGoals(int id, std::vector<int>& open) {
    const Goal* goal = Goal::getByTag(id);
    if (!goal)
        return;
    if (!goal->getFinish()) {
        open.push_back(id);
        return;
    }
    // A finished goal without a successor adds nothing, so a completed chain drops out of the
    // list. Duplicates are not filtered: a goal reached along two finished branches is listed
    // twice.
    for (const int next : goal->nextId)
        appendOpenGoals<Goal>(next, open);
}

template <typename Goal>
bool isClaimable(int id) {
    // An id without an entry counts as not claimable, which hides the dot.
    const Goal* goal = Goal::getByTag(id);
    return goal && goal->isClaimable();
}

} // namespace

void UserData::sendMainTaskEvent() const {
    Event::post(isClaimable<MainTaskConfig>(getMainTaskId()) ? Event::showMainTaskPoint
                                                             : Event::hideMainTaskPoint);
}

void UserData::initTaskId() {
    refreshTask();
}

void UserData::refreshTask() {
    constexpr int rootTaskId = 1;
    taskIds_.clear();
    refreshTaskId(rootTaskId);
}

void UserData::refreshTaskId(int id) {
    appendOpenGoals<TaskConfig>(id, taskIds_);
}

bool UserData::isOneOrMoreSideTaskAchieve() const {
    return std::ranges::any_of(taskIds_, isClaimable<TaskConfig>);
}

void UserData::sendSideTaskEvent() const {
    Event::post(isOneOrMoreSideTaskAchieve() ? Event::showSildTaskPoint : Event::hideSildTaskPoint);
}

void UserData::initHonorId() {
    // refreshHonor() walks from these heads, so until they are collected it can only produce an
    // empty list.
    honorHeads_.clear();
    for (const HonorConfig* honor : HonorConfig::all()) {
        if (honor->firstShow)
            honorHeads_.push_back(honor->id);
    }
    refreshHonor();
}

void UserData::refreshHonor() {
    honorIds_.clear();
    for (const int head : honorHeads_)
        refreshHonorId(head);
}

void UserData::refreshHonorId(int id) {
    appendOpenGoals<HonorConfig>(id, honorIds_);
}

bool UserData::isOneOrMoreHonorAchieve() const {
    return std::ranges::any_of(honorIds_, isClaimable<HonorConfig>);
}

void UserData::sendHonorEvent() const {
    Event::post(isOneOrMoreHonorAchieve() ? Event::showHonorPoint : Event::hideHonorPoint);
}

} // namespace tilewander
