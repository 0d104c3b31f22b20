#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <vector>

/// Searches of the scene graph. They see what the player could see: hidden branches are left out.
namespace playtest {

/// `root` and the visible nodes below it; those drawn last, and so on top, come first.
std::vector<engine::Node*> shownNodes(engine::Node* root);

template <class T>
std::vector<T*> shownOfType(engine::Node* root) {
    std::vector<T*> found;
    for (engine::Node* node : shownNodes(root))
        if (auto* match = dynamic_cast<T*>(node))
            found.push_back(match);
    return found;
}

/// The texts of all labels on show, font and glyph strip alike.
std::vector<std::string> shownTexts(engine::Node* root);

/// One indented line for each visible node: its type, name, tag, content and box in the world.
std::string describe(engine::Node* root);

/// The name of the node's class, without namespaces.
std::string typeName(const engine::Node& node);

} // namespace playtest
