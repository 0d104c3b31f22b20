#pragma once

#include "Rules/Items.h"
#include "Widgets/PopupBaseLayer.h"

namespace tilewander {

class GoalConfig;

/// The list that side tasks and honours share: a row for each open goal, the claimable ones first.
class GoalListLayer : public PopupBaseLayer {
protected:
    explicit GoalListLayer(std::string_view rowLayout) : rowLayout_(rowLayout) {}

    template <class Config>
    static std::vector<GoalConfig*> goalsOf(const std::vector<int>& ids) {
        std::vector<GoalConfig*> goals;
        goals.reserve(ids.size());
        for (const int id : ids)
            goals.push_back(Config::getByTag(id));
        return goals;
    }

    /// Lists the goals anew and slides their rows in.
    void refreshItem();
    /// Shows the row's claim face or its progress face; the faces are `prefix` + "1" and "2".
    static void showFace(ui::Layout& row, std::string_view prefix, bool achieved);
    static void refreshProcessBar(ui::Layout& row, int done, int goal);
    /// Credits and shows those of the rewards that have an amount.
    void pay(std::vector<ObjectItem> rewards);

private:
    /// In the profile's order.
    virtual std::vector<GoalConfig*> openGoals() const = 0;
    virtual void fillRow(ui::Layout& row, GoalConfig& goal) = 0;

    std::vector<GoalConfig*> sortItem() const;

    std::string rowLayout_;
};

} // namespace tilewander
