/*
 * Two widgets that each wrap a text node, one for font text and one for strips of glyph pictures.
 * New text is passed to the node, whose measured size is then copied back to the widget by
 * `fitText` or `refresh`. The nodes are drawn explicitly from `draw`.
 */
#include "engine/ui/Label.h"

#include <algorithm>

namespace engine::ui {
namespace {

constexpr float defaultFontSize = 20;

/// The text node is no child, so that a screen may count or clear the widget's children.
void drawOver(const Widget& widget, Node& text, Renderer& renderer, const DrawState& state) {
    text.setAnchorPoint({0, 0});
    text.setPosition(widget.getContentRect().origin);
    text.visit(renderer, state);
}

} // namespace

Label::Label(std::string_view text) : text_(make<engine::Label>(text, TextFormat{defaultFontSize, {}})) {
    fitText();
}

void Label::setText(std::string_view text) {
    text_->setString(text);
    fitText();
}

void Label::setFontSize(float size) {
    text_->setFontSize(size);
    fitText();
}

void Label::setAlignment(TextAlign align, VerticalAlign verticalAlign) {
    text_->setAlignment(align, verticalAlign);
}

void Label::setContentSize(Size box) {
    text_->setDimensions(box);
    fitText();
}

void Label::setColor(Color color) {
    Widget::setColor(color);
    text_->setColor(color);
}

void Label::fitText() {
    // Uses the base version because the override would take the measured size for a wrapping box
    // and call this method again.
    Widget::setContentSize(text_->getContentSize());
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    drawOver(*this, *text_, renderer, state);
}

void GlyphLabel::setStrip(std::string_view picture, int count) {
    SpriteFrame* strip = SpriteFrame::named(picture);
    // An unknown picture leaves the former glyphs in use.
    if (!strip)
        return;
    // A strip 200 wide with 10 glyphs has cells 20 wide. A count below 1 is taken as 1, which
    // avoids a division by zero.
    const Size cell{strip->getSize().width / static_cast<float>(std::max(count, 1)), strip->getSize().height};
    glyphs_ = make<engine::GlyphLabel>(text_, strip, cell, '0');
    refresh();
}

void GlyphLabel::setText(std::string_view text) {
    text_ = text;
    refresh();
}

void GlyphLabel::setColor(Color color) {
    Widget::setColor(color);
    refresh();
}

void GlyphLabel::refresh() {
    // Text and colour set before the strip wait in the widget, and `setStrip` calls this again to
    // apply them.
    if (!glyphs_)
        return;
    glyphs_->setString(text_);
    glyphs_->setColor(getColor());
    setContentSize(glyphs_->getContentSize());
}

void GlyphLabel::draw(Renderer& renderer, const DrawState& state) {
    if (glyphs_)
        drawOver(*this, *glyphs_, renderer, state);
}

} // namespace engine::ui
