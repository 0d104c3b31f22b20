#pragma once

#include "Core/Prelude.h"
#include "engine/ui/Widget.h"

namespace tilewander {

class PetPanel;

/// Drives the pet home's bars towards the values of the carousel's selected pet. They start empty.
class PetHomeBars : public Node {
public:
    PetHomeBars(ui::Widget& layout, PetPanel& carousel);

    /// Life, attack and defence glide from where they stand.
    void refreshProBar();
    /// Experience and pieces fill from nothing.
    void refillProgress();
    void pauseBar() { unscheduleAll(); }

private:
    void stepStats();
    void stepProgress();

    ui::Widget& layout_;
    PetPanel& carousel_;
};

} // namespace tilewander
