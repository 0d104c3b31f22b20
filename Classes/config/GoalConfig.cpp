/*
 * Sets up the state that goals share and announces a change of the finished flag.
 */
#include "config/GoalConfig.h"

#include "Core/Event.h"
#include "Core/Lang.h"

namespace tilewander {

void GoalConfig::initGoal(const Json::Value& value, const Names& names) {
    VOBase::initWithValue(value);
    id = getInt("id");
    name = getString("name");
    nextId = getIntList("next_id");
    // The id must be read before this, as it goes into the keys under which progress is saved.
    achieve_ = Saved<bool>(Lang::format(names.achieveKey, id));
    finish_ = Saved<bool>(Lang::format(names.finishKey, id));
    finishEvent_ = names.finishEvent;
}

void GoalConfig::setFinish(bool finished) {
    // Setting the same value again posts no second event.
    if (finished == getFinish())
        return;
    finish_.assign(finished);
    Event::post(finishEvent_, id);
    finish_.write(finished);
}

} // namespace tilewander
