#pragma once

#include "Core/Prelude.h"
#include "engine/scene/Node.h"

namespace tilewander {

/// The name of a stat with its gain, unseen until it is played.
class UpgradePropLabel : public Node {
public:
    /// In `value`, ':' is a plus and ';' a minus.
    static UpgradePropLabel* createWithLabelAndValue(std::string_view picture, std::string_view value) {
        return make<UpgradePropLabel>(picture, value);
    }
    UpgradePropLabel(std::string_view picture, std::string_view value);

    /// After `wait` it pops up, rises, fades, calls back and removes itself.
    void playUpgradeAction(float wait, std::function<void()> callback = {});
};

} // namespace tilewander
