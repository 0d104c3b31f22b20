#pragma once

#include "Core/Prelude.h"
#include "Rules/Ids.h"
#include "engine/scene/Layer.h"

#include <functional>

namespace engine {
class Sprite;
}

namespace tilewander {

/// The card on which the tutorial hands the player a free battle prop: the prop in a frame, with turning
/// rays and two stars.
class NewPropLayer : public Layer {
public:
    static constexpr float side = 256;

    static NewPropLayer* create() { return make<NewPropLayer>(); }
    NewPropLayer();
    ~NewPropLayer() override;

    /// An item that the tables lack shows an empty card.
    void showGetPropAni(ItemId prop);
    /// Fades the card and then calls `hidden` with it. The card stays, invisible.
    void hideGetPropAni(const std::function<void(NewPropLayer&)>& hidden);

private:
    static constexpr int propPictureTag = 1001;

    void buildCard();
    void growStar(Sprite& star);

    Sprite* card_ = nullptr;
    Sprite* leftStar_ = nullptr;
    Sprite* rightStar_ = nullptr;
};

} // namespace tilewander
