/*
 * Works out where each bone is and draws it. Slots are the shared state: those of the file's bones
 * come first, in file order, and the game's own bones follow. Both drawing and the upkeep of
 * animated displays begin with place, which takes the movement's poses, blends them, and applies
 * them down from parent to child with the game's changes on top. Nested armatures and particle
 * systems are real nodes that updateAnimatedDisplays switches, whereas pictures are drawn straight
 * from the data.
 */
#include "engine/armature/Skeleton.h"

#include "engine/armature/Armature.h"
#include "engine/base/Log.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The factor is limited to 0 to 1, so tints can only darken: 200 at 0.5 gives 100, and at 3 it
// stays 200.
std::uint8_t dimmed(std::uint8_t channel, float factor) {
    return static_cast<std::uint8_t>(std::lround(channel * std::clamp(factor, 0.f, 1.f)));
}

Color tinted(Color color, float red, float green, float blue) {
    return {dimmed(color.r, red), dimmed(color.g, green), dimmed(color.b, blue)};
}

} // namespace

/// A posed bone in the armature's space.
struct Skeleton::Placement {
    Affine transform;
    Color color;
    float opacity = 1;
    std::size_t slot = 0;
    int display = 0;
    int z = 0;

    // Expects a copy of the parent's placement. Transform, colour and opacity build on the
    // parent's values, but the display is the bone's own and replaces what was copied.
    void apply(const Pose& pose) {
        transform = transform * pose.transform();
        color = tinted(color, pose[Channel::Red], pose[Channel::Green], pose[Channel::Blue]);
        opacity *= std::clamp(pose[Channel::Opacity], 0.f, 1.f);
        display = pose.display();
    }

    void apply(const Bone& bone) {
        constexpr float full = opaque;
        const Color tint = bone.getColor();
        transform = transform * bone.nodeToParentTransform();
        color = tinted(color, tint.r / full, tint.g / full, tint.b / full);
        // A hidden bone gets opacity 0, not a skip, so that the bones below inherit it and vanish
        // too.
        opacity *= bone.isVisible() ? static_cast<float>(bone.getOpacity()) / full : 0;
        z = bone.getZOrder();
        // The game's choice counts only while the movement shows something; a movement's -1 still
        // hides the bone.
        if (display >= 0)
            display = bone.chosen_.value_or(display);
    }
};

Skeleton::Skeleton(Armature& owner, std::shared_ptr<const ArmatureData> data)
    : owner_(owner), data_(std::move(data)) {
    // Gives slot i the file's bone i, a match that poses, z orders and displays rely on.
    for (const BoneData& bone : data_->bones)
        slots_.push_back({bone.parent});
}

std::optional<std::size_t> Skeleton::indexOf(std::string_view name) const {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        // Once a Bone exists, its current name counts and not the file's. Slots past the file's
        // bones get theirs in addBone, so the data is not read out of range.
        if (name == (slots_[i].bone ? slots_[i].bone->getName() : data_->bones[i].name))
            return i;
    }
    return std::nullopt;
}

// A file's bone gets its node on the first request. The node starts with the file's z order,
// because from then on place takes the depth from the node.
Bone* Skeleton::findBone(std::string_view name) {
    const auto index = indexOf(name);
    if (!index)
        return nullptr;
    Ref<Bone>& bone = slots_[*index].bone;
    if (!bone) {
        bone = Bone::create(std::string(name));
        owner_.addChild(bone, data_->bones[*index].z);
    }
    return bone;
}

bool Skeleton::addBone(Bone* bone, std::string_view parentName) {
    const auto parent = indexOf(parentName);
    if (!parent)
        return false;
    // Appending puts the new slot after its parent, which keeps the order that place needs.
    slots_.push_back({static_cast<int>(*parent), bone});
    owner_.addChild(bone);
    return true;
}

void Skeleton::beginBlend(const Playhead& playhead, float seconds) {
    // The poses are sampled with any blend still under way, so breaking into one does not make the
    // bones jump. Without a previous movement there is nothing to blend from.
    blend_ = seconds > 0 && playhead.movement() ? Blend{currentPoses(playhead), seconds} : Blend{};
}

std::vector<Pose> Skeleton::currentPoses(const Playhead& playhead) const {
    std::vector<Pose> poses = data_->posesAt(playhead.movement(), playhead.frame());
    if (blend_.elapsed < blend_.seconds) {
        // The old pose's share falls evenly: 0.1 s into a blend of 0.4 s it is 0.75. The display
        // is left out of the mix and changes at once.
        for (std::size_t i = 0; i < poses.size(); ++i)
            poses[i].mix(blend_.from[i], 1 - blend_.elapsed / blend_.seconds);
    }
    return poses;
}

std::vector<Skeleton::Placement> Skeleton::place(const Playhead& playhead) const {
    std::vector<Pose> poses = currentPoses(playhead);
    // The game's own bones get default poses: no offset, scale 1 and display 0.
    poses.resize(slots_.size());
    std::vector<Placement> placements;
    placements.reserve(slots_.size());
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const Slot& slot = slots_[i];
        // Parents lie before their children in the slots, so the parent's placement is complete by
        // now. A root starts from the armature's colour; its opacity comes in through the draw
        // state.
        Placement placement =
            slot.parent < 0 ? Placement{.color = owner_.getColor()} : placements[slot.parent];
        placement.slot = i;
        placement.apply(poses[i]);
        if (slot.bone)
            placement.apply(*slot.bone);
        else
            placement.z = data_->bones[i].z;
        placements.push_back(placement);
    }
    return placements;
}

/// Null when the file has no such display, or the game has replaced it.
const DisplayData* Skeleton::displayData(std::size_t slot, int display) const {
    // Slots past the file's bones belong to the game and have no data here.
    if (slot >= data_->bones.size() || (slots_[slot].bone && slots_[slot].bone->displayAt(display)))
        return nullptr;
    const auto& displays = data_->bones[slot].displays;
    return display >= 0 && display < std::ssize(displays) ? &displays[display] : nullptr;
}

void Skeleton::updateAnimatedDisplays(const Playhead& playhead) {
    if (!data_->hasAnimatedDisplays)
        return;
    for (const Placement& placement : place(playhead)) {
        Slot& slot = slots_[placement.slot];
        // Switching only on a change lets a running nested armature or particle system carry on
        // undisturbed.
        if (slot.animatedDisplay != placement.display)
            switchAnimatedDisplay(placement.slot, placement.display);
        // Only the emitter follows the bone, so that its particles stay behind as a trail.
        if (auto* particles = dynamic_cast<ParticleSystem*>(slot.animated.get()))
            particles->setPosition(placement.transform.apply(Point{}));
    }
}

void Skeleton::switchAnimatedDisplay(std::size_t index, int display) {
    Slot& slot = slots_[index];
    // Recorded before anything can fail, so a display that cannot be shown is not tried again at
    // every update.
    slot.animatedDisplay = display;
    const DisplayData* wanted = displayData(index, display);
    // When nothing follows, the system stays in its slot and merely stops, so that particles
    // already out can finish. If another display follows, it is removed at once below.
    if (auto* particles = dynamic_cast<ParticleSystem*>(slot.animated.get()); particles && !wanted) {
        particles->stopSystem();
        return;
    }
    if (const Ref<Node> previous = std::exchange(slot.animated, nullptr))
        previous->removeFromParent();
    if (!wanted || wanted->kind == DisplayData::Kind::Picture)
        return;
    if (wanted->kind == DisplayData::Kind::Particles) {
        slot.animated = ParticleSystem::create(wanted->name);
    } else if (isWithin(wanted->name)) {
        log::fault("The armature \"{}\" contains itself", wanted->name);
        return;
    } else {
        Armature* nested = Armature::create(wanted->name);
        nested->play(wanted->movement);
        slot.animated = nested;
    }
    if (!holder_) {
        // The holder is a Bone because visiting one draws nothing: the nested nodes are in the
        // tree, yet appear only when drawSlot visits them, at their bone's depth.
        holder_ = make<Bone>();
        owner_.addChild(holder_);
    }
    holder_->addChild(slot.animated);
}

bool Skeleton::isWithin(std::string_view armature) const {
    // Starts at the owner itself, so direct nesting is found as well as nesting through outer
    // armatures.
    for (const Node* node = &owner_; node; node = node->getParent()) {
        if (const auto* outer = dynamic_cast<const Armature*>(node);
            outer && outer->getArmatureName() == armature)
            return true;
    }
    return false;
}

void Skeleton::draw(Renderer& renderer, const DrawState& state, const Playhead& playhead) const {
    std::vector<Placement> placements = place(playhead);
    // Removed only after placing, since the bones below needed these placements as parents.
    std::erase_if(placements, [](const Placement& placement) { return placement.opacity <= 0; });
    // The sort is stable, so bones of equal z keep their slot order, with later ones in front.
    std::ranges::stable_sort(placements, {}, &Placement::z);
    for (const Placement& placement : placements)
        drawSlot(renderer, state, placement);
}

void Skeleton::drawSlot(Renderer& renderer, const DrawState& state, const Placement& placement) const {
    const Slot& slot = slots_[placement.slot];
    const DrawState posed{state.transform * placement.transform, state.opacity * placement.opacity};
    const DisplayData* display = displayData(placement.slot, placement.display);
    // A node from the game comes before anything that the file offers for the same display.
    if (Node* replacement = slot.bone ? slot.bone->displayAt(placement.display) : nullptr) {
        replacement->visit(renderer, posed);
    } else if (display && display->frame) {
        const BlendMode blend =
            data_->bones[placement.slot].additive ? BlendMode::Additive : BlendMode::Normal;
        renderer.drawFrame(*display->frame, Rect::around(display->centre, display->frame->getSize()),
                           posed.transform, {placement.color, posed.opacity, blend});
    } else if (dynamic_cast<ParticleSystem*>(slot.animated.get())) {
        // The system's position already holds the bone's place, so the armature's transform is
        // passed; the posed one would apply the bone twice.
        slot.animated->visit(renderer, {state.transform, posed.opacity});
    } else if (display && slot.animated) {
        slot.animated->visit(renderer, posed);
    }
}

} // namespace engine
