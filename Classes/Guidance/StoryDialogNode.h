#pragma once

#include "Core/Prelude.h"
#include "engine/scene/Node.h"

#include <string_view>

namespace engine {
class Sprite;
}

namespace tilewander {

/// A speaker of the tutorial with a speech bubble that pops open beside it.
class StoryDialogNode : public Node {
public:
    /// The guide on the left, the witch on the right, and the small guide of the battle.
    enum Kind { LeftGuide = 0, RightWitch = 1, BattleGuide = 2 };

    /// Any other kind gives an empty node.
    static StoryDialogNode* create(int kind, std::string_view text) {
        return make<StoryDialogNode>(kind, text);
    }
    StoryDialogNode(int kind, std::string_view text);

    /// Opens the bubble; a silent one opens without its sound.
    void showDialog(bool silent);

private:
    void build(int kind, std::string_view text);

    Sprite* bubble_ = nullptr;
    bool silent_ = false;
};

} // namespace tilewander
