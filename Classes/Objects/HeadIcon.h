#pragma once

#include "Core/Prelude.h"
#include "engine/scene/Sprite.h"

namespace tilewander {

/// A fighter's head in a ring, hanging from the top edge of the battle screen.
class HeadIcon : public Sprite {
public:
    static constexpr int restingZ = 100;

    explicit HeadIcon(std::string_view head);

    /// Its size on the screen while it is not the current one.
    Size restingSize() const;
    /// The size on the screen of the current one.
    static Size currentSize();
    /// Where along its width the current one grows from; an icon at the screen's side grows inwards.
    void setGrowthAnchor(float x) { growthAnchor_ = x; }
    /// Puts it just above `top`, from where `slideIn` brings it into view.
    void hangAbove(Point top);
    void slideIn(float wait);
    void setCurrent(bool current);
    void showHeadIconDeathAni();
    void clearDeath();

private:
    Sprite* head_;
    float growthAnchor_ = 0.5f;
};

} // namespace tilewander
