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
    /// How far below the edge that it hangs from the current one reaches.
    static float currentDepth();
    /// Puts it just above `top`, from where `slideIn` brings it into view.
    void hangAbove(Point top);
    void slideIn(float wait);
    void setCurrent(bool current);
    void showHeadIconDeathAni();
    void clearDeath();

private:
    Sprite* head_;
};

} // namespace tilewander
