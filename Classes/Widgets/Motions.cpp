/*
 * Runs small engine actions on a node that the caller owns, two of them without end.
 */
#include "Widgets/Motions.h"

#include "engine/action/Actions.h"

namespace tilewander {

void blinkEyes(Node& eyelids) {
    eyelids.stopAllActions();
    // One round lasts 1.4 seconds: shut for 0.2, open for 0.1, shut for 0.1, open for 1.
    eyelids.runAction(repeatForever(
        sequence(show(), delay(0.2f), hide(), delay(0.1f), show(), delay(0.1f), hide(), delay(1))));
}

void bob(Node& node, Point offset) {
    node.runAction(repeatForever(sequence(moveBy(0.5f, offset), moveBy(0.5f, -offset))));
}

void stamp(Node& node) {
    // Ends an earlier stamp that is still springing, which would otherwise fight over the scale.
    node.stopAllActions();
    node.setVisible(true);
    node.setScale(1.3f);
    node.runAction(elasticOut(scaleTo(1, 1), 0.2f));
}

} // namespace tilewander
