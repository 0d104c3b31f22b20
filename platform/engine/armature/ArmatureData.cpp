/*
 * Turns movement data into poses. For a given frame, posesAt starts from the rest poses and
 * overwrites the channels that have a track, and a pose can then be mixed with another or made
 * into a transform.
 */
#include "engine/armature/ArmatureData.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Pose::mix(const Pose& other, float share) {
    for (std::size_t i = 0; i < channelCount; ++i) {
        // The display is an index, so a value between two of them would mean nothing.
        if (static_cast<Channel>(i) != Channel::Display)
            values_[i] = std::lerp(values_[i], other.values_[i], share);
    }
}

Affine Pose::transform() const {
    const Pose& pose = *this;
    const float angle = radians(-pose[Channel::Rotation]);
    const Point along{std::cos(angle), std::sin(angle)};
    const Point xAxis = along * pose[Channel::ScaleX];
    const Point yAxis = Point{-along.y, along.x} * pose[Channel::ScaleY];
    return {xAxis.x, xAxis.y, yAxis.x, yAxis.y, pose[Channel::X], pose[Channel::Y]};
}

float TrackData::valueAt(float frame) const {
    // Finds the first key after the frame, so of two keys on one frame the later wins there, and
    // the division below is not by zero. Keys (0, 0), (10, 1), (10, 5) give 0.5 at frame 5 and 5
    // at frame 10.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin())
        return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end() || channel == Channel::Display)
        return last.value;
    return std::lerp(last.value, next->value, (frame - last.frame) / (next->frame - last.frame));
}

const MovementData* ArmatureData::findMovement(std::string_view name) const {
    const auto found = std::ranges::find(movements, name, &MovementData::name);
    return found == movements.end() ? nullptr : &*found;
}

std::vector<Pose> ArmatureData::posesAt(const MovementData* movement, float frame) const {
    std::vector<Pose> poses(bones.size());
    std::ranges::transform(bones, poses.begin(), &BoneData::rest);
    if (movement) {
        for (const TrackData& track : movement->tracks)
            poses[track.bone][track.channel] = track.valueAt(frame);
    }
    return poses;
}

} // namespace engine
