/*
 * Keeps the displays that the game gives to a bone, both by index for the skeleton to find and as
 * child nodes.
 */
#include "engine/armature/Bone.h"

namespace engine {

Bone* Bone::create(std::string name) {
    Bone* bone = make<Bone>();
    bone->setName(std::move(name));
    return bone;
}

void Bone::setDisplay(Node* display, int index) {
    removeChild(displayAt(index));
    displays_.erase(index);
    if (!display)
        return;
    displays_[index] = display;
    addChild(display);
    // A bone with the default colour leaves the new display's own colour as it is.
    if (getColor() != Color{})
        display->setColor(getColor());
}

void Bone::setColor(Color color) {
    Node::setColor(color);
    for (const auto& [index, display] : displays_)
        display->setColor(color);
}

Node* Bone::displayAt(int index) const {
    const auto found = displays_.find(index);
    return found == displays_.end() ? nullptr : found->second.get();
}

} // namespace engine
