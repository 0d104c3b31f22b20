#pragma once

#include "Core/Prelude.h"
#include "Rules/Ids.h"

#include <vector>

namespace engine {
class Armature;
}

namespace tilewander {

/// A debuff goes by the skill that causes it.
using DebuffType = SkillId;

/// A pet's slot for a buff or debuff that lasts some rounds, with the armatures that show it.
class LastingEffect {
public:
    static constexpr int usualRounds = 3;

    SkillId getType() const { return type_; }
    bool isOn() const { return type_ != SkillId::None; }
    /// The round in which it was applied or last renewed.
    int getRoundLocate() const { return locate_; }
    bool isOver(int round) const { return round - locate_ >= rounds_; }
    int getRounds() const { return rounds_; }
    /// The last round in which a poison has bitten.
    int getRoundIndex() const { return index_; }
    void setRoundIndex(int round) { index_ = round; }

    /// Takes the slot from `round` on. False when the same effect was on already and has only been renewed.
    bool apply(SkillId type, int round, int rounds = usualRounds);
    /// The armature stays until the slot is cleared.
    void addMark(Armature* mark);
    void expire(int round);
    void clear();

private:
    SkillId type_ = SkillId::None;
    int rounds_ = 0;
    int locate_ = 0;
    int index_ = 0;
    std::vector<Ref<Armature>> marks_;
};

} // namespace tilewander
