#pragma once

#include "engine/ui/ImageView.h"

namespace engine::ui {

/// A picture that is stretched over a share of the widget's width, from the left.
class LoadingBar : public ImageView {
public:
    int getPercent() const { return percent_; }
    /// Clamped to 0 to 100.
    void setPercent(int percent);

    void draw(Renderer& renderer, const DrawState& state) override;

private:
    int percent_ = 100;
};

} // namespace engine::ui
