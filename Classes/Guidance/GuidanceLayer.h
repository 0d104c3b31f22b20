#pragma once

#include "Core/Prelude.h"
#include "engine/scene/Layer.h"

namespace tilewander {

class GuidanceConfig;
class GuidanceHelper;

/// The overlay that shows one tutorial step at a time and waits for its action.
class GuidanceLayer : public Layer {
public:
    /// The layer reports to `controller` when it jumps, continues or ends.
    static GuidanceLayer* createWithGuidanceConfig(GuidanceConfig* step, GuidanceHelper* controller);

    void doGuidance();
    /// Shows the prelude that leads back to a half-done guideline.
    void doRestoreGuidance();
};

} // namespace tilewander
