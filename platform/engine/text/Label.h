#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// Text in the packaged font, white and anchored at its centre. It takes the size of its box, or of its text.
class Label : public Node {
public:
    /// Every font name stands for the packaged font.
    static Label* create(std::string_view text, std::string_view /*fontName*/, float fontSize, Size box = {},
                         TextAlign align = TextAlign::Left,
                         VerticalAlign verticalAlign = VerticalAlign::Top) {
        return make<Label>(text, TextFormat{fontSize, box, align, verticalAlign});
    }
    Label(std::string_view text, const TextFormat& format);

    const std::string& getString() const { return text_; }
    void setString(std::string_view text);
    const TextFormat& getFormat() const { return format_; }
    float getFontSize() const { return format_.fontSize; }
    void setFontSize(float size);
    /// The box that the text wraps in; a side of 0 follows the text.
    void setDimensions(Size box);
    void setAlignment(TextAlign align, VerticalAlign verticalAlign);
    /// `width` is in design units; 0 is no outline.
    void setOutline(Color color, float width);
    const TextLayout& getLayout() const { return layout_; }

    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Piece {
        Ref<Texture> texture;
        Rect target;
    };

    void layOut();
    std::vector<Piece> rasterize(int pixelSize, float outlineWidth) const;

    std::string text_;
    TextFormat format_;
    TextLayout layout_;
    Color outlineColor_;
    float outlineWidth_ = 0;

    std::vector<Piece> fill_;
    std::vector<Piece> outline_;
    int pixelSize_ = 0;    ///< Of the pieces; 0 when they are out of date.
    float drawnScale_ = 0; ///< In the last frame; 0 before the first.
};

} // namespace engine
