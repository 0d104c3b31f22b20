#pragma once

#include "Core/Prelude.h"
#include "engine/scene/Sprite.h"

namespace tilewander {

/// Where a child goes in its parent.
struct Placement {
    Point at{};
    Point anchor = centred;
    int z = 0;
    int tag = Node::noTag;
};

template <std::derived_from<Node> T>
T* addPlaced(Node& parent, T* child, const Placement& placement) {
    child->setAnchorPoint(placement.anchor);
    child->setPosition(placement.at);
    parent.addChild(child, placement.z, placement.tag);
    return child;
}

/// A frame of a sheet, or else the picture of that name.
inline Sprite* addPicture(Node& parent, std::string_view picture, const Placement& placement) {
    return addPlaced(parent, Sprite::createWithSpriteFrameName(picture), placement);
}

} // namespace tilewander
