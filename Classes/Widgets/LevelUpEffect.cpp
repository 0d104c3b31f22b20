/*
 * Plays the level-up sound and a one-time armature, placed by converting the subject's centre from
 * world space into the parent's.
 */
#include "Widgets/LevelUpEffect.h"

#include "Core/MusicEngine.h"
#include "Widgets/Effect.h"
#include "Widgets/Layering.h"

namespace tilewander {

void loadLevelUpEffect() {
    ArmatureCache::instance().addFile("jnshengjitx.ExportJson");
}

Armature* playLevelUpEffect(Node& parent, const Node& subject) {
    playSound("UPGRADE");
    // The armature removes itself when the movement ends, so the returned pointer must not be used
    // after that.
    return Effect("jnshengjitx", parent, zOrder::popup)
        .at(parent.convertToNodeSpace(subject.getWorldBoundingBox().centre()))
        .playOut("jnshengjitx")
        .get();
}

} // namespace tilewander
