#pragma once

#include "engine/render/Paint.h"
#include "engine/render/SpriteFrame.h"
#include "engine/ui/Widget.h"

#include <optional>

namespace engine::ui {

/// A picture. It takes the size of each picture it is given, until it is given a size of its own.
class ImageView : public Widget {
public:
    /// The widths of the edges that keep their size when the picture is stretched.
    struct Borders {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    static ImageView* create(std::string_view picture = {}) { return make<ImageView>(picture); }
    explicit ImageView(std::string_view picture = {});

    /// A frame of a sheet, or else the picture of that name. An empty name shows nothing.
    void setPicture(std::string_view name);
    std::string_view getPictureName() const;
    void setBorders(Borders borders) { borders_ = borders; }
    void setContentSize(Size size) override;

    /// Mirrors the picture and leaves the children alone.
    bool isFlipX() const { return flipX_; }
    void setFlipX(bool flip) { flipX_ = flip; }

    void draw(Renderer& renderer, const DrawState& state) override;

protected:
    /// The width below which the picture's ends would be squeezed.
    float leastWidth() const { return borders_ ? borders_->left + borders_->right : 0; }
    void drawPicture(Renderer& renderer, const DrawState& state, const Rect& target, Color tint) const;

private:
    Ref<SpriteFrame> frame_;
    std::optional<Borders> borders_;
    bool hasOwnSize_ = false;
    bool flipX_ = false;
};

} // namespace engine::ui
