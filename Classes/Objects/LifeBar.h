#pragma once

#include "Core/Prelude.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Label;
}

namespace tilewander {

class Pet;

/// The life and attack type of one side's fighter. It shows only for a moment after each change.
class LifeBar : public Sprite {
public:
    LifeBar();

    /// How far over a fighter's position its bar reaches.
    static float reachAbove(const Pet& pet);
    /// Moves over the fighter and takes on its figures.
    void follow(const Pet& pet);
    void showLife(const Pet& pet, float duration);
    void showPetBloodBar();

private:
    Sprite* hpBar_;
    Sprite* attackIcon_;
    Label* hpLabel_;
    Label* nameLabel_;
};

} // namespace tilewander
