/*
 * Reads an armature's JSON into ArmatureData and checks it on the way, so that the playing code
 * can use indices and key lists unchecked. Sheets are read first, then bones, then movements, as
 * each stage depends on the one before. A failed check leaves through an exception that load
 * catches, so the caller gets complete data or none.
 */
#include "engine/armature/ArmatureData.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/JsonDocument.h"
#include "engine/storage/StrictJson.h"

#include <algorithm>

namespace engine {
namespace {

using namespace strict;

constexpr int largestInteger = static_cast<int>(largest);
// In the order of Channel, because channelNamed turns a position in this list into the enumerator.
constexpr std::array<std::string_view, channelCount> channelNames{
    "x", "y", "rotation", "scaleX", "scaleY", "opacity", "red", "green", "blue", "display"};

Channel channelNamed(const std::string& name) {
    const auto found = std::ranges::find(channelNames, name);
    require(found != channelNames.end(), "a channel is unknown");
    return static_cast<Channel>(found - channelNames.begin());
}

// A "picture" names an image of its own, while a "frame" is looked up among the sprite frames by
// name. Both stay of kind Picture; armatures and particles keep just their name until the skeleton
// needs them.
DisplayData readDisplay(const Json::Value& entry) {
    DisplayData display{.name = entry["name"].asString(),
                        .movement = entry["movement"].asString(),
                        .centre = {number(entry.get("x", 0)), number(entry.get("y", 0))}};
    const std::string type = entry["type"].asString();
    if (type == "armature") {
        display.kind = DisplayData::Kind::Armature;
    } else if (type == "particles") {
        display.kind = DisplayData::Kind::Particles;
    } else if (type == "picture") {
        display.frame = SpriteFrame::fromFile(display.name);
    } else {
        require(type == "frame", "a display's type is unknown");
        display.frame = SpriteFrame::named(display.name);
    }
    return display;
}

// A bone's parent must come earlier in the list: bone 0 can only have -1, bone 3 anything from -1
// to 2. Skeleton::place depends on this to find the parent already placed.
BoneData readBone(const Json::Value& entry, int index) {
    BoneData bone{.name = entry["name"].asString(),
                  .parent = integer(entry.get("parent", -1), -1, index - 1),
                  .z = integer(entry.get("z", 0), -largestInteger, largestInteger),
                  .additive = entry["additive"].asBool()};
    // Channels that the file leaves out keep the defaults of Pose, such as a scale of 1.
    for (const std::string& channel : entry["pose"].getMemberNames())
        bone.rest[channelNamed(channel)] = number(entry["pose"][channel]);
    for (const Json::Value& display : entry["displays"])
        bone.displays.push_back(readDisplay(display));
    return bone;
}

TrackData readTrack(const Json::Value& entry, int boneCount) {
    TrackData track{.bone = static_cast<std::size_t>(integer(entry["bone"], 0, boneCount - 1)),
                    .channel = channelNamed(entry["channel"].asString())};
    const Json::Value& keys = list(entry["keys"]);
    // TrackData::valueAt reads the first key without checking that there is one.
    require(!keys.empty(), "a track has no keys");
    // Frames and values alternate: [0, 5, 10, 8] becomes the keys (0, 5) and (10, 8). Each frame
    // has the previous one as its lower bound, which keeps the keys sorted for the search in
    // valueAt and still permits a jump on one frame.
    for (Json::ArrayIndex i = 0; i < keys.size(); i += 2)
        track.keys.push_back({number(keys[i], i == 0 ? 0 : track.keys.back().frame), number(keys[i + 1])});
    return track;
}

// A movement lasts at least one frame; with a length of 0, a looping one would keep
// Playhead::advance in its loop for good.
MovementData readMovement(const Json::Value& entry, int boneCount) {
    MovementData movement{.name = entry["name"].asString(),
                          .frames = integer(entry["frames"], 1, largestInteger),
                          .loops = entry["loop"].asBool(),
                          .blend = entry["blend"].asFloat()};
    for (const Json::Value& event : entry["events"]) {
        // Events have to be in order, since Playhead searches them by halves and stops at the
        // first that is still ahead. Several may share a frame, and one may lie on the last frame.
        const int earliest = movement.events.empty() ? 0 : movement.events.back().frame;
        movement.events.push_back(
            {integer(event["frame"], earliest, movement.frames), event["name"].asString()});
    }
    for (const Json::Value& track : entry["tracks"])
        movement.tracks.push_back(readTrack(track, boneCount));
    return movement;
}

ArmatureData readArmature(const Json::Value& document) {
    const Json::Value& box = list(document["box"]);
    ArmatureData data{.box = {{number(box[0]), number(box[1])}, {number(box[2], 0), number(box[3], 0)}}};
    // The sheets must be loaded before the bones, whose displays look up their frames by name.
    for (const Json::Value& sheet : document["sheets"])
        SpriteFrameCache::instance().addSpriteFramesWithFile(sheet.asString() + ".plist");
    for (const Json::Value& entry : list(document["bones"])) {
        data.bones.push_back(readBone(entry, static_cast<int>(data.bones.size())));
        for (const DisplayData& display : data.bones.back().displays)
            data.hasAnimatedDisplays |= display.kind != DisplayData::Kind::Picture;
    }
    // Elsewhere, data without bones stands for an armature that failed to load or has no name, so
    // a file may not pass with none.
    require(!data.bones.empty(), "it has no bones");
    // Read after the bones, whose number limits the bone index of each track.
    for (const Json::Value& entry : list(document["movements"]))
        data.movements.push_back(readMovement(entry, static_cast<int>(data.bones.size())));
    return data;
}

} // namespace

// A null document gives empty data with no further message here. What was read before a fault is
// thrown away, though sheets already added stay in their cache.
ArmatureData ArmatureData::load(std::string_view file) {
    const Json::Value document = readJsonFile(file);
    try {
        return document.isNull() ? ArmatureData{} : readArmature(document);
    } catch (const Json::Exception& fault) {
        log::fault("The armature \"{}\" is malformed: {}", file, fault.what());
        return {};
    }
}

} // namespace engine
