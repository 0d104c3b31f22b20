#pragma once

#include "Core/Prelude.h"
#include "Core/Saved.h"
#include "Rules/Ids.h"

namespace tilewander {

/// Counts the uses of battle props and achieves side tasks.
class TaskModel : public Object {
public:
    static TaskModel* getInstance();

    /// The level tasks have the ids 1, 2, 3... and ask for every fifth level.
    static constexpr int levelsPerTask = 5;

    int getUseHammerTime() const { return hammer_.get(); }
    int getUseExchangePropTime() const { return swap_.get(); }
    int getUseIceCreamTime() const { return freeze_.get(); }
    int getUseBalloonTime() const { return balloon_.get(); }
    int getUseFireworksTime() const { return rocket_.get(); }
    int getUserHammerTime() const { return getUseHammerTime(); }
    int getUserExchangePropTime() const { return getUseExchangePropTime(); }
    int getUserIceCreamTime() const { return getUseIceCreamTime(); }
    int getUserBalloonTime() const { return getUseBalloonTime(); }
    int getUserFirworksTime() const { return getUseFireworksTime(); }

    /// A level was won.
    void refreshTaskTypeOne(int level);

    // A prop was used.
    void refreshTaskTypeSecond(); ///< The hammer.
    void refreshTaskTypeThirth(); ///< The swap.
    void refreshTaskTypeFourth(); ///< The freeze.
    void refreshTaskTypeFifth();  ///< The balloon.
    void refreshTaskTypeSixth();  ///< The rocket.

    // The pets may have grown.
    void refreshTaskTypeSeventh(); ///< In level.
    void refreshTaskTypeEighth();  ///< In skill.
    void refreshTaskTypeNinth();   ///< In stage.

    enum class Check { PropUses = 1, PetLevel, SkillLevel, PetStage };

    /// Achieves those of the tasks from `first` to `last` that pass a check; `value` is a number of uses.
    void refreshTaskConfig(int first, int last, int value, Check check);

private:
    TaskModel() = default;

    void countUse(Saved<int>& uses, int firstTask);

    Saved<int> hammer_{"userHammerTime"};
    Saved<int> swap_{"useExchangePropTime"};
    Saved<int> freeze_{"useIceCreamTime"};
    Saved<int> balloon_{"useBalloonTime"};
    Saved<int> rocket_{"useFireworksTime"};
};

} // namespace tilewander
