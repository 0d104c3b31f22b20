/*
 * Lists the open side tasks with their progress, pays out finished ones and leads the player to
 * where a task can be done. The base list asks `openGoals` for the tasks and has `fillRow` draw
 * each of them. Claiming changes the profile and then rebuilds the list, while the go button
 * either changes scene or opens or closes a popup, depending on the page the player is on.
 */
#include "Scenes/Popup/TaskLayer.h"

#include "Core/Event.h"
#include "Core/HonorModel.h"
#include "Core/Lang.h"
#include "Core/TaskModel.h"
#include "Core/UserData.h"
#include "Scenes/LoadingScene.h"
#include "Scenes/Popup/PetHomeLayer.h"
#include "Widgets/SysTipLayer.h"
#include "Widgets/UIButtonHelper.h"
#include "analytics/Analytics.h"
#include "config/PetConfig.h"
#include "config/TaskConfig.h"

#include <algorithm>

namespace tilewander {
namespace {

// What a row's progress bar shows: `done` out of `goal`.
struct Progress {
    int done = 0;
    int goal = 0;
};

int petsAtStage(const TaskConfig& task) {
    const auto pets = UserData::getInstance()->getPet();
    if (std::ssize(pets) <= task.ratio1)
        return 0;
    // Pets beyond the wanted stage count as well.
    return static_cast<int>(
        std::ranges::count_if(pets, [&](const PetConfig* pet) { return pet->getPetStage() >= task.ratio2; }));
}

// Tasks that are simply met or not read as 0 or 1 out of 1. Use tasks compare a running counter
// with `ratio1`: 7 hammers used for a `ratio1` of 20 gives 7 out of 20. Pet stage tasks count pets
// instead.
Progress progressOf(const TaskConfig& task) {
    const auto& uses = *TaskModel::getInstance();
    switch (task.type) {
    case TaskType::WinLevel:
    case TaskType::PetLevel:
    case TaskType::SkillLevel: return {task.getAchieve() ? 1 : 0, 1};
    case TaskType::UseHammer: return {uses.getUseHammerTime(), task.ratio1};
    case TaskType::UseSwap: return {uses.getUseExchangePropTime(), task.ratio1};
    case TaskType::UseFreeze: return {uses.getUseIceCreamTime(), task.ratio1};
    case TaskType::UseBalloon: return {uses.getUseBalloonTime(), task.ratio1};
    case TaskType::UseRocket: return {uses.getUserFirworksTime(), task.ratio1};
    case TaskType::PetStage: return {petsAtStage(task), task.ratio1};
    }
    // Reached only by a type without a case above, which then shows 0 out of 0.
    return {};
}

} // namespace

TaskLayer::TaskLayer() : GoalListLayer("task.json") {
    auto& tasks = *TaskModel::getInstance();
    // Done in the constructor, and so before `initPopup` draws rows from the tasks' state.
    tasks.refreshTaskTypeSeventh();
    tasks.refreshTaskTypeEighth();
    tasks.refreshTaskTypeNinth();
}

void TaskLayer::initPopup(std::string_view layoutFile) {
    PopupBaseLayer::initPopup(layoutFile);
    getLayout()->setVisibleOf("title2", false);
    refreshItem();
}

std::vector<GoalConfig*> TaskLayer::openGoals() const {
    return goalsOf<TaskConfig>(UserData::getInstance()->getTaskId());
}

void TaskLayer::fillRow(ui::Layout& row, GoalConfig& goal) {
    // The cast holds because `openGoals` returns nothing but `TaskConfig` objects.
    auto& task = static_cast<TaskConfig&>(goal);
    showFace(row, "task_panel", task.getAchieve());
    row.setTextOf("Label_12", task.name);
    row.setTextOf("Label_7", task.getGoalText());
    row.setTextOf("coinReward", Lang::format("×%d", task.coinNum));
    row.setTextOf("powerReward", Lang::format("×%d", task.powerNum));
    // A task without a power reward hides both the number and `Image_11`.
    row.setVisibleOf("powerReward", task.powerNum > 0);
    row.setVisibleOf("Image_11", task.powerNum > 0);
    const auto [done, wanted] = progressOf(task);
    refreshProcessBar(row, done, wanted);

    // The handlers keep a reference to the task, so it must outlive the row.
    wireButton(row, "receiveBtn", [this, &task] { touchGetBtnEvent(task); })->setTag(row.getTag());
    wireButton(row, "goBtn", [this, &task] { touchGoBtnEvent(task); })->setTag(task.id);
}

void TaskLayer::touchGetBtnEvent(TaskConfig& task) {
    auto& profile = *UserData::getInstance();
    // Marked before `refreshTask` and `refreshItem` run, so both already see the task as claimed.
    task.setFinish(true);
    analytics::event("117", Lang::format("领取支线-%s", task.name));
    profile.refreshTask();
    pay({{ItemId::Power, task.powerNum}, {ItemId::Coin, task.coinNum}});
    profile.sendSideTaskEvent();
    // Rebuilds the list after the payout, so it reflects the profile's new set of tasks.
    refreshItem();
    auto& honors = *HonorModel::getInstance();
    honors.setFinishTaskCount(honors.getFinishTaskCount() + 1);
}

void TaskLayer::touchGoBtnEvent(const TaskConfig& task) {
    // A level task needs `customTag` to reach `levelsPerTask` times its id: with 10 levels per
    // task, task 3 would be refused at 29 and let through at 30.
    if (task.type == TaskType::WinLevel &&
        UserData::getInstance()->getCustomTag() < TaskModel::levelsPerTask * task.id)
        showToast(*this, "此关卡还未开启", zOrder::popup);
    else if (task.type <= TaskType::UseRocket)
        goToMap();
    else if (task.type <= TaskType::PetStage)
        goToPetHome();
}

void TaskLayer::goToMap() {
    const PageTag page = UserData::getInstance()->getPageTag();
    if (page == PageTag::Main) {
        // On pages other than these two, the button does nothing.
        LoadingScene::travel(SceneId::Map, SceneId::Main);
    } else if (page == PageTag::Map) {
        // The player is on the map already, so getting the popup out of the way is enough.
        closePopup();
        Event::post(Event::closeTaskLayer);
    }
}

void TaskLayer::goToPetHome() {
    auto& profile = *UserData::getInstance();
    if (profile.getPageTag() == PageTag::Main) {
        openPopup<PetHomeLayer>(*this, PopupTag::petHome, "home.json", profile.getCurPetTag());
    } else if (profile.getPageTag() == PageTag::Map) {
        // Set before travelling, because the popup can't open on this page; the profile carries
        // the wish over to the main scene.
        profile.setOpenHomeLayer(true);
        LoadingScene::travel(SceneId::Main, SceneId::Map);
        removeUI();
    }
}

} // namespace tilewander
