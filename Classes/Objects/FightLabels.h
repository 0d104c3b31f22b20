#pragma once

#include "Core/Prelude.h"
#include "Rules/Ids.h"
#include "engine/text/GlyphLabel.h"

// The numbers and words that appear over the fighters.
namespace tilewander {

/// A status tip goes by the id of its skill; this is the tip for being immune to that skill.
constexpr int immunityTip(SkillId debuff) {
    return 1000 + toInt(debuff);
}

void floatStatusTip(Node& layer, int id, Point position);
/// Damage, or a heal when negative; nothing for 0.
void floatInjuredNum(Node& layer, int damage, Point position);

/// The damage that the energy gathered so far would deal.
class EnergyLabel : public GlyphLabel {
public:
    EnergyLabel();

    /// Pulses, unless it is still doing so.
    void showDamage(int damage);

private:
    bool action_over_ = true;
};

} // namespace tilewander
