#pragma once

#include "Core/Prelude.h"
#include "Rules/Items.h"
#include "engine/scene/Node.h"

#include <vector>

namespace tilewander {

/// Credits a list of goods at once, then shows them one after another as rising rows and removes itself.
class RewardNode : public Node {
public:
    /// With `payWithDiamonds`, coins and stamina cost their price in diamonds; they are credited even when
    /// that cannot be paid, so check it first. Without `respectCap`, stamina may pass its cap.
    static RewardNode* create(const std::vector<ObjectItem>& items, bool payWithDiamonds, bool respectCap) {
        return make<RewardNode>(items, payWithDiamonds, respectCap);
    }
    RewardNode(const std::vector<ObjectItem>& items, bool payWithDiamonds, bool respectCap);

private:
    void createFadeNodes(ObjectItem item, float startDelay);
    void removeNode();

    std::size_t rowsLeft_;
};

/// How far above the middle of the screen a reward is shown while a dialog is up.
constexpr Point aboveDialog{0, 140};

/// Puts the reward on `parent`, `offset` from the middle of the screen, above its popups.
void showReward(Node& parent, RewardNode* reward, Point offset = {});
/// The same on the running scene, above everything but the tutorial.
void showRewardOnScene(RewardNode* reward, Point offset = {});

} // namespace tilewander
