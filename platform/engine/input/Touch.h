#pragma once

#include "engine/base/Geometry.h"

namespace engine {

/// The finger that is down, in design units.
struct Touch {
    Point location;
    Point previousLocation;
    Point startLocation;
};

class TouchHandler {
public:
    virtual ~TouchHandler() = default;

    /// Returns true to claim the touch; only a claimed touch's moves and end are delivered.
    virtual bool touchBegan(const Touch& touch) = 0;
    virtual void touchMoved(const Touch&) {}
    virtual void touchEnded(const Touch&) {}
    virtual void touchCancelled(const Touch&) {}
};

} // namespace engine
