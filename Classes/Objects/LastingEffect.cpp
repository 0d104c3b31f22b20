/*
 * Runs one timed effect at a time and drops its armatures together with it.
 */
#include "Objects/LastingEffect.h"

#include "engine/armature/Armature.h"

namespace tilewander {

bool LastingEffect::apply(SkillId type, int round, int rounds) {
    // Set before the type check, so the same effect applied again restarts its term but keeps its
    // old length.
    locate_ = round;
    index_ = round;
    if (type == type_)
        return false;
    type_ = type;
    rounds_ = rounds;
    return true;
}

void LastingEffect::addMark(Armature* mark) {
    marks_.emplace_back(mark);
}

void LastingEffect::expire(int round) {
    if (isOn() && isOver(round))
        clear();
}

void LastingEffect::clear() {
    for (Armature* mark : marks_)
        mark->removeFromParent();
    *this = {};
}

} // namespace tilewander
