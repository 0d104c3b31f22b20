#pragma once

#include "Core/Prelude.h"
#include "Rules/Ids.h"
#include "engine/scene/ColorLayer.h"
#include "engine/ui/Layout.h"

#include <span>

namespace tilewander {

class MonsterConfig;

/// Stacks one to three skills in the "skillBg" of a skill tip (skill.json), the first on top, each with its
/// picture and what it does at `level`: the pet's own level, or a monster's (`byOwnLevel` false).
void stackSkills(ui::Widget& tip, std::span<const SkillId> skills, int level, bool byOwnLevel);

/// The skills of a monster, over its held picture in the level-begin popup, which removes it by `tag`.
class SkillDetailLayout : public ui::Layout {
public:
    static constexpr int tag = 100;

    /// Null without a monster.
    static SkillDetailLayout* create(const MonsterConfig* monster, ui::Widget* group, ui::Widget* view);

    bool init(const MonsterConfig* monster, ui::Widget* group, ui::Widget* view);
    /// Points the arrow at the picture of enemy slot `pos`, 1 to 5.
    void setArrowUpPos(int pos);

private:
    void changeBgSize(const MonsterConfig* monster);
    void hangArrowOnTop();
    /// Puts the panel where its arrow points at the held picture.
    void pointAtAnchor();

    ui::Widget* group_ = nullptr; ///< The level-begin popup's widgets.
    ui::Widget* anchorView_ = nullptr;
    ColorLayer* dimLayer_ = nullptr;
    ui::Layout* skillWidget_ = nullptr;
    float arrowHomeX_ = 0;
};

} // namespace tilewander
