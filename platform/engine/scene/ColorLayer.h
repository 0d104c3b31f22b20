#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with its colour. The alpha of the given colour becomes the node's opacity.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color color) { return make<ColorLayer>(color); }
    static ColorLayer* create(Color color, Size size) { return make<ColorLayer>(color, size); }
    explicit ColorLayer(Color color);
    ColorLayer(Color color, Size size);

    void draw(Renderer& renderer, const DrawState& state) override;
};

} // namespace engine
