#pragma once

#include "engine/ui/Panel.h"

namespace engine::ui {

/// The root of the widgets of a layout file (docs/formats/layouts.md), named after the file.
class Layout : public Panel {
public:
    /// A widget's look at one moment of an action.
    struct Pose {
        float time = 0;
        float easeRate = 1; ///< Of the way to this pose.
        Point position;
        float scale = 1;
        float rotation = 0;
        float opacity = opaque;
    };
    /// What one named action does to one widget.
    struct Track {
        std::string action;
        Weak<Node> widget;
        std::vector<Pose> poses;
    };

    /// Never null: a missing or malformed file is logged once and gives an empty layout. A file is parsed
    /// only the first time.
    static Layout* load(std::string_view file);
    /// Forgets the parsed files. Layouts and their running actions are not affected.
    static void purgeCache();

    void addTrack(Track track) { tracks_.push_back(std::move(track)); }
    /// Its widgets take their first pose at once. An unknown name is a logged fault.
    void playAction(std::string_view name);

private:
    std::vector<Track> tracks_;
};

} // namespace engine::ui
