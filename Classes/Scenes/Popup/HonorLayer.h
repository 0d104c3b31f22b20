/*
 * Declares the honours popup, which tells the shared goal list which honours to show and how to
 * fill a row, and handles the claim button.
 */
#pragma once

#include "Scenes/Popup/GoalListLayer.h"

namespace tilewander {

class HonorConfig;

/// The honours.
class HonorLayer : public GoalListLayer {
public:
    static HonorLayer* create() { return make<HonorLayer>(); }
    HonorLayer();
    void initPopup(std::string_view layoutFile);

private:
    std::vector<GoalConfig*> openGoals() const override;
    void fillRow(ui::Layout& row, GoalConfig& goal) override;

    static int getCurProcess(HonorType type);
    void touchGetBtnEvent(HonorConfig& honor);
};

} // namespace tilewander
