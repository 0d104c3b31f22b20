/*
 * Declares the side-task version of the goal list: two overrides supply the tasks and their rows,
 * and the private handlers serve the rows' buttons.
 */
#pragma once

#include "Scenes/Popup/GoalListLayer.h"

namespace tilewander {

class TaskConfig;

/// The side tasks.
class TaskLayer : public GoalListLayer {
public:
    static TaskLayer* create() { return make<TaskLayer>(); }
    TaskLayer();
    void initPopup(std::string_view layoutFile);

private:
    std::vector<GoalConfig*> openGoals() const override;
    // `goal` must come from `openGoals`, since it is cast to `TaskConfig`.
    void fillRow(ui::Layout& row, GoalConfig& goal) override;

    void touchGetBtnEvent(TaskConfig& task);
    void touchGoBtnEvent(const TaskConfig& task);
    void goToMap();
    void goToPetHome();
};

} // namespace tilewander
