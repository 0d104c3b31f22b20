#pragma once

#include "Core/Saved.h"
#include "config/VOBase.h"

namespace tilewander {

/// What side tasks, main tasks and honours share: a goal is first achieved, then finished by taking its
/// reward.
class GoalConfig : public VOBase {
public:
    int id = 0;
    std::string name;
    std::vector<int> nextId; ///< The goals that follow this one in its chain.

    bool getAchieve() const { return achieve_.get(); }
    void setAchieve(bool achieved) { achieve_.set(achieved); }
    bool getAchieveTask() const { return getAchieve(); }
    void setAchieveTask(bool achieved) { setAchieve(achieved); }
    bool getFinish() const { return finish_.get(); }
    void setFinish(bool finished);

    bool isClaimable() const { return getAchieve() && !getFinish(); }

protected:
    struct Names {
        std::string_view achieveKey;
        std::string_view finishKey;
        std::string_view finishEvent;
    };

    void initGoal(const Json::Value& value, const Names& names);

private:
    Saved<bool> achieve_;
    Saved<bool> finish_;
    std::string_view finishEvent_;
};

} // namespace tilewander
