/*
 * Marks side tasks as achieved when a level is won, a prop is used or pets have grown. Task ids
 * form one block per kind, and the prop block is divided again by prop. countUse keeps the prop
 * counts in saved values, while the pet checks read the current pets. Both go through
 * refreshTaskConfig, which tests a range of tasks and then notifies UserData; a win sets its one
 * task directly.
 */
#include "Core/TaskModel.h"

#include "Core/UserData.h"
#include "config/PetConfig.h"
#include "config/TaskConfig.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace tilewander {
namespace {

using Check = TaskModel::Check;

struct TaskRange {
    int first;
    int last;
};

constexpr TaskRange levelWinTasks{1, 16};
constexpr TaskRange petLevelTasks{17, 29};
constexpr TaskRange skillLevelTasks{30, 44};
// Forty ids: tasksPerProp for each of hammer, swap, freeze, balloon and rocket, in this order. The
// offsets in the refresh methods rest on it.
constexpr TaskRange propTasks{45, 84};
constexpr TaskRange petStageTasks{85, 113};
constexpr int tasksPerProp = 8;

TaskRange rangeOf(Check check) {
    switch (check) {
    case Check::PropUses: return propTasks;
    case Check::PetLevel: return petLevelTasks;
    case Check::SkillLevel: return skillLevelTasks;
    case Check::PetStage: return petStageTasks;
    }
    // Reached by a value outside the enum, for which passes then fails each task.
    return {levelWinTasks.first, petStageTasks.last};
}

bool passes(const TaskConfig& task, Check check, int uses) {
    const auto pets = UserData::getInstance()->getPet();
    const auto somePetReaches = [&](auto measure) {
        // any_of applies measure to each pet before the comparison, so member functions and the
        // lambda work alike. Without pets the answer is false.
        return std::ranges::any_of(
            pets, [&](int figure) { return figure >= task.ratio2; }, measure);
    };
    const auto bestSkillLevel = [](const PetConfig* pet) {
        return std::max({pet->getSkillLevel1(), pet->getSkillLevel2(), pet->getSkillLevel3()});
    };
    switch (check) {
    case Check::PropUses: return uses >= task.ratio1;
    case Check::PetLevel: return somePetReaches(&PetConfig::getPetLevel);
    case Check::SkillLevel: return somePetReaches(bestSkillLevel);
    // The number of pets must exceed ratio1: with 3, a fourth pet is needed. A single pet at stage
    // ratio2 is enough for the other half.
    case Check::PetStage: return std::ssize(pets) > task.ratio1 && somePetReaches(&PetConfig::getPetStage);
    }
    return false;
}

} // namespace

TaskModel* TaskModel::getInstance() {
    static auto* const instance = new TaskModel;
    return instance;
}

void TaskModel::refreshTaskTypeOne(int level) {
    // Integer division: level 4 gives 0 and is turned away, 5 to 9 give task 1, 80 to 84 give task
    // 16, and 85 gives 17, past the block.
    const int id = level / levelsPerTask;
    if (id < levelWinTasks.first || id > levelWinTasks.last)
        return;
    if (TaskConfig* task = TaskConfig::getByTag(id); task && task->type == TaskType::WinLevel)
        task->setAchieveTask(true);
}

void TaskModel::countUse(Saved<int>& uses, int firstTask) {
    // The new count is saved first, so that the use just made counts towards the tasks.
    uses.set(uses.get() + 1);
    refreshTaskConfig(firstTask, firstTask + tasksPerProp - 1, uses.get(), Check::PropUses);
}

void TaskModel::refreshTaskTypeSecond() {
    countUse(hammer_, propTasks.first);
}

void TaskModel::refreshTaskTypeThirth() {
    // The second group of eight, tasks 53 to 60.
    countUse(swap_, propTasks.first + tasksPerProp);
}

void TaskModel::refreshTaskTypeFourth() {
    countUse(freeze_, propTasks.first + 2 * tasksPerProp);
}

void TaskModel::refreshTaskTypeFifth() {
    countUse(balloon_, propTasks.first + 3 * tasksPerProp);
}

void TaskModel::refreshTaskTypeSixth() {
    countUse(rocket_, propTasks.first + 4 * tasksPerProp);
}

void TaskModel::refreshTaskTypeSeventh() {
    refreshTaskConfig(petLevelTasks.first, petLevelTasks.last, 0, Check::PetLevel);
}

void TaskModel::refreshTaskTypeEighth() {
    refreshTaskConfig(skillLevelTasks.first, skillLevelTasks.last, 0, Check::SkillLevel);
}

void TaskModel::refreshTaskTypeNinth() {
    refreshTaskConfig(petStageTasks.first, petStageTasks.last, 0, Check::PetStage);
}

void TaskModel::refreshTaskConfig(int first, int last, int value, Check check) {
    // The ids must belong to the check, because ratio1 is a number of uses for props but a number
    // of pets for stages. A range that leaves the block is refused whole, and no event is sent.
    if (first < rangeOf(check).first) {
        log::info("type {} has no this minitem!!!", toInt(check));
        return;
    }
    if (last > rangeOf(check).last) {
        log::info("type {} has no this maxitem!!!", toInt(check));
        return;
    }
    for (TaskConfig* task : TaskConfig::select(first, last)) {
        if (passes(*task, check, value))
            task->setAchieveTask(true);
    }
    // Sent even if no task passed.
    UserData::getInstance()->sendSideTaskEvent();
}

} // namespace tilewander
