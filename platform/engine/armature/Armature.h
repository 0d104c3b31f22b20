#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A part of an armature. Its scale, colour and z order apply on top of what the movement does.
class Bone : public Node {
public:
    /// A bone of the game's own, which no movement drives.
    static Bone* create(std::string name);

    /// Makes a sprite, label or armature the bone's display number `index`.
    void setDisplay(Node* display, int index = 0);
    /// Shows that display from now on; -1 shows none.
    void showDisplay(int index);
    Node* getDisplay() const;
};

enum class MovementEvent { Start, Complete, LoopComplete };

/// A skeleton that plays named movements. Children are placed relative to the skeleton's origin; the
/// content size and the anchor refer to the box that its file states.
class Armature : public Node {
public:
    using MovementHandler = std::function<void(Armature&, MovementEvent, const std::string& movement)>;
    using FrameHandler = std::function<void(Armature&, const std::string& event)>;
    enum class Loop { AsDefined, Once, Forever };

    /// Loads "name.ExportJson" when needed. Never null: a missing armature or movement is a logged fault,
    /// shows nothing and completes at once.
    static Armature* create(std::string_view name);

    void play(std::string_view movement, Loop loop = Loop::AsDefined);
    const std::string& getCurrentMovementID() const;
    void pause();
    void resume();
    void stop();
    void gotoAndPlay(int frame);
    void gotoAndPause(int frame);
    void setSpeedScale(float scale);

    /// Events are delivered after the update that caused them, in order. A handler may replay or remove
    /// its armature, or replace itself.
    void setMovementHandler(MovementHandler handler);
    void setFrameHandler(FrameHandler handler);

    /// Null when there is none.
    Bone* getBone(std::string_view name) const;
    void addBone(Bone* bone, std::string_view parentName);
};

/// Armature files held ready. What is removed keeps working for live armatures and loads again on demand.
class ArmatureCache {
public:
    static ArmatureCache& instance();

    void addFile(std::string_view file);
    void addFile(std::string_view picture, std::string_view sheet, std::string_view file);
    void removeFile(std::string_view file);
};

} // namespace engine
