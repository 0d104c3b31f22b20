#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// Text drawn from a strip of equally sized glyph pictures, anchored at its lower left corner.
class GlyphLabel : public Node {
public:
    /// The picture's first cell is the character `first`, each following cell the next character.
    static GlyphLabel* create(std::string_view text, std::string_view picture, Size cell, char first = '0') {
        return make<GlyphLabel>(text, SpriteFrame::named(picture), cell, first);
    }
    GlyphLabel(std::string_view text, SpriteFrame* strip, Size cell, char first);

    const std::string& getString() const { return text_; }
    /// A character that the strip lacks leaves a gap.
    void setString(std::string_view text);

    void draw(Renderer& renderer, const DrawState& state) override;

private:
    std::string text_;
    Ref<SpriteFrame> strip_;
    Size cell_;
    char first_;
};

} // namespace engine
