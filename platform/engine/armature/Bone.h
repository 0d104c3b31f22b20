#pragma once

#include "engine/scene/Node.h"

#include <map>
#include <optional>

namespace engine {

/// The game's hold on a part of an armature. Its placement, opacity and colour apply on top of what the
/// movement does, to the bones below it too; its z order is its depth among the armature's bones.
class Bone : public Node {
public:
    /// A bone of the game's own, which no movement drives.
    static Bone* create(std::string name);

    /// Makes a sprite, label or armature the bone's display number `index`.
    void setDisplay(Node* display, int index = 0);
    /// Shows that display from now on, whenever the movement shows the bone at all; -1 shows none.
    void showDisplay(int index) { chosen_ = index; }
    /// The node on show, if it is one given to `setDisplay`.
    Node* getDisplay() const { return displayAt(chosen_.value_or(0)); }

    /// Colours the displays too.
    void setColor(Color color) override;
    /// Does nothing: the armature draws its bones, posed and in their own order.
    void visit(Renderer&, const DrawState&) override {}

private:
    friend class Skeleton;

    Node* displayAt(int index) const;

    std::map<int, Ref<Node>> displays_;
    std::optional<int> chosen_;
};

} // namespace engine
