#pragma once

#include "Core/AcceptAction.h"
#include "Widgets/Layering.h"
#include "Widgets/NodeSelector.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

namespace tilewander {

class SceneCover;

/// The base of every popup: one layout in the middle of the screen, over a dark cover that swallows touches.
/// Its selector is the callback by which it reports to its opener.
class PopupBaseLayer : public Layer, public NodeSelector {
public:
    static constexpr int usualCoverOpacity = 153;
    /// The scale at which every popup opens on a screen of design scale 1.
    static constexpr float openScale = 0.95f;

    PopupBaseLayer();
    ~PopupBaseLayer() override;

    /// Builds the popup and starts its opening.
    void initPopup(std::string_view layoutFile, int coverOpacity = usualCoverOpacity);
    /// Closes without a tap. Closing a popup that is already closing does nothing.
    virtual void closePopup();
    bool isClosing() const { return closing_; }

    ui::Layout* getLayout() const { return layout_; }
    /// Null when the layout has none.
    ui::Button* getCloseButton() const { return closeButton_; }
    /// The node that is scaled in and out; its origin is the middle of the layout.
    Node* getContainer() const { return container_; }
    float getTargetScale() const { return targetScale_; }
    AcceptAction getAcceptAction() const { return acceptAction_; }

protected:
    /// Every way of closing comes through here, and none does once the popup is closing. It gets all the
    /// events of the close button and closes on `Ended`. Overrides call the base.
    virtual void closePropLayer(Node* sender, ui::TouchEvent type);
    /// A tap on the cover of the open popup.
    virtual void sceneCoverSelector(Node* cover);
    /// The end of the closing.
    void removeUI();

    Layer* getUiLayer() const { return uiLayer_; }
    void setCloseOnCoverTouch(bool closes) { closeOnCoverTouch_ = closes; }
    /// Counts only before `initPopup`.
    void setScaleFactor(float factor) { scaleFactor_ = factor; }

private:
    void wireCloseButton();
    void setCoverSelector();

    Weak<SceneCover> sceneCover_;
    Node* container_ = nullptr;
    Ref<Layer> uiLayer_;
    ui::Layout* layout_ = nullptr;
    ui::Button* closeButton_ = nullptr;
    float scaleFactor_ = 1;
    float targetScale_ = 1;
    bool closeOnCoverTouch_ = true;
    bool closing_ = false;
    AcceptAction acceptAction_ = AcceptAction::Any;
};

/// Creates a popup, opens it with `initPopup(arguments...)` and puts it on `parent` under `tag`.
template <class Popup, class... Arguments>
Popup* openPopup(Node& parent, int tag, Arguments&&... arguments) {
    Popup* popup = Popup::create();
    popup->initPopup(std::forward<Arguments>(arguments)...);
    parent.addChild(popup, zOrder::popup, tag);
    return popup;
}

} // namespace tilewander
