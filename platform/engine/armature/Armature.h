#pragma once

#include "engine/armature/ArmatureCache.h"
#include "engine/armature/Bone.h"
#include "engine/armature/Playhead.h"
#include "engine/scene/Node.h"

namespace engine {

class Skeleton;

/// A skeleton that plays named movements. Children are placed relative to the skeleton's origin, behind it
/// up to z 0 and in front of it above that, and they fade with it. The content size and the anchor refer to
/// the box that its file states; until an anchor is set, the position is that of the origin.
class Armature : public Node {
public:
    using MovementHandler = std::function<void(Armature&, MovementEvent, const std::string& movement)>;
    using FrameHandler = std::function<void(Armature&, const std::string& event)>;
    enum class Loop { AsDefined, Once, Forever };

    /// Loads "name.ExportJson" when needed. Never null: a missing armature or movement is a logged fault,
    /// does not move and completes at once.
    static Armature* create(std::string_view name) { return make<Armature>(name); }
    /// Without a name it has no bones.
    explicit Armature(std::string_view name = {});
    ~Armature() override;

    const std::string& getArmatureName() const { return armatureName_; }

    /// Starts from the first frame, also when paused.
    void play(std::string_view movement, Loop loop = Loop::AsDefined);
    const std::string& getCurrentMovementID() const { return movementName_; }
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    /// Keeps the pose; the movement does not complete.
    void stop();
    void gotoAndPlay(int frame);
    void gotoAndPause(int frame);
    /// Whether the current movement starts again at its end.
    void setLooping(bool loops) { playhead_.setLooping(loops); }
    void setSpeedScale(float scale) { speed_ = scale; }

    /// Events are delivered after the update that caused them, in order. A handler may replace itself, or
    /// replay, stop or remove its armature; what a long frame had passed beyond that moment is then void.
    void setMovementHandler(MovementHandler handler) { movementHandler_ = std::move(handler); }
    void setFrameHandler(FrameHandler handler) { frameHandler_ = std::move(handler); }

    /// Null when there is none.
    Bone* getBone(std::string_view name);
    void addBone(Bone* bone, std::string_view parentName);

    void onEnter() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const DrawState& parent) override;

private:
    void deliver(const std::vector<Playhead::Cue>& cues);

    std::string armatureName_;
    std::string movementName_;
    std::unique_ptr<Skeleton> skeleton_;
    Playhead playhead_;
    float speed_ = 1;
    bool paused_ = false;
    bool interrupted_ = false; ///< Whether the playhead was moved or stopped during the current delivery.
    MovementHandler movementHandler_;
    FrameHandler frameHandler_;
};

} // namespace engine
