#pragma once

#include "engine/text/GlyphLabel.h"
#include "engine/text/Label.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// Text in the packaged font. It takes the size of its text, until it is given a box to wrap in.
class Label : public Widget {
public:
    static Label* create(std::string_view text = {}) { return make<Label>(text); }
    explicit Label(std::string_view text = {});

    const std::string& getText() const { return text_->getString(); }
    void setText(std::string_view text);
    void setFontSize(float size);
    void setAlignment(TextAlign align, VerticalAlign verticalAlign);
    void setOutline(Color color, float width) { text_->setOutline(color, width); }
    /// The box that the text wraps in; a side of 0 follows the text.
    void setContentSize(Size box) override;
    void setColor(Color color) override;

    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void fitText();

    Ref<engine::Label> text_;
};

/// Text from a strip of glyph pictures.
class GlyphLabel : public Widget {
public:
    /// The strip has `count` equally wide cells, for '0' and the characters that follow it.
    void setStrip(std::string_view picture, int count);
    const std::string& getText() const { return text_; }
    void setText(std::string_view text);
    void setColor(Color color) override;

    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void refresh();

    std::string text_;
    Ref<engine::GlyphLabel> glyphs_;
};

} // namespace engine::ui
