#pragma once

#include "Widgets/NodeSelector.h"
#include "engine/scene/ColorLayer.h"

namespace tilewander {

/// A black veil, placed so that it covers the whole screen, which swallows touches and reports each tap
/// to its selector.
class SceneCover : public ColorLayer, public NodeSelector {
public:
    static SceneCover* create(int touchPriority, int opacity) {
        return make<SceneCover>(touchPriority, opacity);
    }
    SceneCover(int touchPriority, int opacity);

    /// An active cover takes touches for as long as it is on the running scene.
    bool getActive() const { return isTouchEnabled(); }
    void setActive(bool active) { setTouchEnabled(active); }

    bool touchBegan(const Touch&) override { return isVisible(); }
    void touchEnded(const Touch&) override { invokeSelector(); }
};

} // namespace tilewander
