#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SpriteFrame;

enum class Channel { X, Y, Rotation, ScaleX, ScaleY, Opacity, Red, Green, Blue, Display };
constexpr std::size_t channelCount = 10;

/// A bone's value in every channel, relative to its parent.
class Pose {
public:
    float& operator[](Channel channel) { return values_[static_cast<std::size_t>(channel)]; }
    float operator[](Channel channel) const { return values_[static_cast<std::size_t>(channel)]; }

    /// Takes `share` of another pose, in all but the display.
    void mix(const Pose& other, float share);
    Affine transform() const;
    /// The index of the display on show; -1 for none.
    int display() const { return static_cast<int>((*this)[Channel::Display]); }

private:
    std::array<float, channelCount> values_{0, 0, 0, 1, 1, 1, 1, 1, 1, 0};
};

struct DisplayData {
    enum class Kind { Picture, Armature, Particles };

    Kind kind = Kind::Picture;
    std::string name;
    std::string movement;   ///< What a nested armature plays.
    Ref<SpriteFrame> frame; ///< A picture's frame; null when it is missing.
    Point centre;           ///< A picture's middle, from the bone's pivot.
};

struct BoneData {
    std::string name;
    int parent = -1; ///< The index of an earlier bone, or -1.
    int z = 0;
    bool additive = false;
    Pose rest;
    std::vector<DisplayData> displays;
};

/// One channel of one bone over a movement.
struct TrackData {
    struct Key {
        float frame;
        float value;
    };

    std::size_t bone = 0;
    Channel channel = Channel::X;
    std::vector<Key> keys; ///< At least one, in order. Two on one frame make a jump.

    float valueAt(float frame) const;
};

struct MovementData {
    struct Event {
        int frame;
        std::string name;
    };

    static constexpr int framesPerSecond = 60;

    std::string name;
    int frames = 0;
    bool loops = false;
    float blend = 0;           ///< Seconds in which it takes over from the pose that it interrupts.
    std::vector<Event> events; ///< In order.
    std::vector<TrackData> tracks;
};

/// What an armature file holds; see docs/formats/armatures.md.
struct ArmatureData {
    /// Reads a file and the sheets that it names. A missing or malformed one is a logged fault and gives
    /// no bones.
    static ArmatureData load(std::string_view file);

    const MovementData* findMovement(std::string_view name) const;
    /// Every bone's pose at a frame of a movement, or at rest without one.
    std::vector<Pose> posesAt(const MovementData* movement, float frame) const;

    Rect box;
    std::vector<BoneData> bones;
    std::vector<MovementData> movements;
    bool hasAnimatedDisplays = false; ///< Whether any display is an armature or a particle system.
};

} // namespace engine
