#pragma once

#include "engine/ui/ImageView.h"

namespace engine::ui {

/// A touchable picture that sinks and darkens under the finger. Its children sink and fade with it.
class Button : public ImageView {
public:
    static Button* create(std::string_view picture = {}) { return make<Button>(picture); }
    explicit Button(std::string_view picture = {});

    /// With the limit, which is on by default, the button takes no touch for a second after a click.
    /// That pause is apart from `setTouchEnabled`: a button that was switched off stays off.
    void setTouchLimit(bool limited) { touchLimit_ = limited; }

    bool acceptsTouches() const override;
    void visit(Renderer& renderer, const DrawState& parent) override;
    void draw(Renderer& renderer, const DrawState& state) override;
    void cleanup() override;

protected:
    void touchEndedInside() override;

private:
    void endPause() { paused_ = false; }

    bool touchLimit_ = true;
    bool paused_ = false;
};

} // namespace engine::ui
