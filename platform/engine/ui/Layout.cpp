/*
 * Loads layout files through a cache of parsed JSON and plays their named actions. Each load
 * builds new widgets from the cached document; a null entry marks a failed file, so that it is
 * neither read nor logged again. An action becomes one sequence of tweens per track, leading from
 * pose to pose.
 */
#include "engine/ui/Layout.h"

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/storage/JsonDocument.h"
#include "engine/ui/LayoutReader.h"

#include <map>

namespace engine::ui {
namespace {

constexpr int trackActionTag = 9100;

/// File name -> its document; null for a file whose fault has been logged.
auto& documents() {
    // The transparent comparison lets a string_view be looked up without building a string.
    static std::map<std::string, Json::Value, std::less<>> parsed;
    return parsed;
}

void blend(Node& widget, const Layout::Pose& from, const Layout::Pose& to, float share) {
    widget.setPosition(from.position + (to.position - from.position) * share);
    widget.setScale(std::lerp(from.scale, to.scale, share));
    widget.setRotation(std::lerp(from.rotation, to.rotation, share));
    widget.setOpacity(static_cast<int>(std::lerp(from.opacity, to.opacity, share)));
}

void play(Node& widget, const std::vector<Layout::Pose>& poses) {
    // The shared tag means that a new action replaces the one the widget is still playing.
    widget.stopActionByTag(trackActionTag);
    Layout::Pose last = poses.front();
    blend(widget, last, last, 0);
    std::vector<ActionPtr> steps;
    for (const Layout::Pose& next : poses) {
        // Pose times count from the start of the action, so a step lasts the difference: times 0.5
        // and 0.8 give a hold of 0.5 in the first pose, then a move of 0.3. Both poses are
        // captured by value, as the tween outlives the loop.
        steps.push_back(tween(next.time - (steps.empty() ? 0 : last.time), [=](Node& node, float progress) {
            blend(node, last, next, std::pow(progress, next.easeRate));
        }));
        last = next;
    }
    widget.runAction(sequence(std::move(steps)), trackActionTag);
}

} // namespace

Layout* Layout::load(std::string_view file) {
    auto entry = documents().find(file);
    if (entry == documents().end())
        entry = documents().emplace(file, readJsonFile(file)).first;

    Layout* layout = entry->second.isNull() ? nullptr : readLayout(entry->second, file);
    if (!layout) {
        entry->second = {};
        layout = make<Layout>();
    }
    layout->setName(std::string(file));
    return layout;
}

void Layout::purgeCache() {
    documents().clear();
}

void Layout::playAction(std::string_view name) {
    bool known = false;
    for (const Track& track : tracks_) {
        if (track.action != name)
            continue;
        // A track whose widget is gone still makes the name known.
        known = true;
        if (track.widget && !track.poses.empty())
            play(*track.widget, track.poses);
    }
    if (!known)
        log::fault("\"{}\" has no action \"{}\"", getName(), name);
}

} // namespace engine::ui
