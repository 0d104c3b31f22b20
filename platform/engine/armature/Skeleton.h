#pragma once

#include "engine/armature/ArmatureData.h"
#include "engine/armature/Bone.h"

#include <memory>

namespace engine {

class Armature;
class Playhead;

/// An armature's bones: those of its file, then those that the game added. They are posed only when drawn,
/// and one gets a node only when the game asks for it.
class Skeleton {
public:
    Skeleton(Armature& owner, std::shared_ptr<const ArmatureData> data);

    const ArmatureData& data() const { return *data_; }
    Bone* findBone(std::string_view name);
    /// False when there is no such parent.
    bool addBone(Bone* bone, std::string_view parentName);

    /// Holds the present pose and lets go of it over `seconds`, so that the next movement starts without a
    /// jump.
    void beginBlend(const Playhead& playhead, float seconds);
    void advanceBlend(float dt) { blend_.elapsed += dt; }

    /// Starts and ends the nested armatures and particle systems as their bones show and hide them.
    void updateAnimatedDisplays(const Playhead& playhead);
    void draw(Renderer& renderer, const DrawState& state, const Playhead& playhead) const;

private:
    struct Slot {
        int parent = -1;
        Ref<Bone> bone;
        int animatedDisplay = -1; ///< The display that `animated` was last made to match.
        Ref<Node> animated;
    };
    struct Blend {
        std::vector<Pose> from;
        float seconds = 0;
        float elapsed = 0;
    };
    struct Placement;

    std::optional<std::size_t> indexOf(std::string_view name) const;
    std::vector<Pose> currentPoses(const Playhead& playhead) const;
    std::vector<Placement> place(const Playhead& playhead) const;
    const DisplayData* displayData(std::size_t slot, int display) const;
    void switchAnimatedDisplay(std::size_t index, int display);
    bool isWithin(std::string_view armature) const;
    void drawSlot(Renderer& renderer, const DrawState& state, const Placement& placement) const;

    Armature& owner_;
    std::shared_ptr<const ArmatureData> data_;
    std::vector<Slot> slots_;
    Blend blend_;
    Ref<Bone> holder_; ///< The parent of the animated displays, which keeps them running but undrawn.
};

} // namespace engine
