#pragma once

#include "Core/Prelude.h"
#include "engine/ui/Panel.h"

#include <vector>

namespace tilewander {

class PetConfig;

/// The owner of a carousel.
class PetPanelDelegate {
public:
    virtual ~PetPanelDelegate() = default;

    /// Another pet is selected; its portrait is only starting to slide in.
    virtual void petActionEndCallback(int petTag, PetConfig* pet) = 0;
    // A slide starts, and the pet that leaves is still the selected one.
    virtual void petMoveLeftCallback() {}
    virtual void petMoveRightCallback() {}
};

/// The carousel: a ring of all the pets' portraits, a panel's width apart, the selected one in the middle.
class PetPanel : public ui::Panel {
public:
    static PetPanel* create(Size size, int petTag, PetPanelDelegate* delegate) {
        return make<PetPanel>(size, petTag, delegate);
    }
    PetPanel(Size size, int petTag, PetPanelDelegate* delegate);

    int getSelectTag() const { return selectTag_; }
    void setSelectTag(int petTag) { selectTag_ = petTag; }
    /// The pet whose values the owner's bars start from.
    int getLastTag() const { return lastTag_; }
    void setLastTag(int petTag) { lastTag_ = petTag; }

    // None of these does anything during a slide.
    void touchLeftBtnEvent() { refreshPetPos(Slide::Right); }
    void touchRightBtnEvent() { refreshPetPos(Slide::Left); }
    void touchPetEvent(const ui::Widget& sender, ui::TouchEvent type);

private:
    /// The value is the number of places that the portraits move by.
    enum class Slide { Left = -1, None = 0, Right = 1 };

    void addPortrait(int petTag, int place);
    Point positionOf(int place) const;
    void refreshPetPos(Slide slide);
    void petActionEnd(Node& portrait, int place);
    void dragActionEnd(int petTag);

    int selectTag_;
    int lastTag_;
    PetPanelDelegate* delegate_;
    std::vector<Node*> portraits_; ///< From left to right.
    Slide slide_ = Slide::None;
};

} // namespace tilewander
