#pragma once

#include "Widgets/NodeEnabled.h"
#include "Widgets/NodeSelector.h"
#include "Widgets/NodeTouch.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"

namespace tilewander {

/// A button whose face, centred on its position, is a sprite, a layout or an armature. It zooms while
/// pressed, reports clicks to its selector and can show a red dot.
class UnitButton : public Node, public NodeTouch, public NodeEnabled, public NodeSelector {
public:
    static UnitButton* create() { return make<UnitButton>(); }
    static UnitButton* createWithSprite(Sprite* sprite);
    static UnitButton* createWithUI(std::string_view layoutFile);
    static UnitButton* createWithArmature(std::string_view name);
    UnitButton();

    void changeBG(Sprite* sprite);
    void changeUI(std::string_view layoutFile);
    void changeArmature(std::string_view name);
    // The face; null when it is of another kind.
    Sprite* getBgSprite() const { return bgSprite_; }
    ui::Layout* getLayout() const { return layout_; }
    Armature* getArmature() const { return armature_; }
    const std::string& getArmatureJsonFile() const { return armatureJsonFile_; }

    void setPointVisilbe(bool visible);
    bool isPointVisilbe() const { return redPoint_->isVisible(); }

    bool getZoomTouch() const { return zoomTouch_; }
    void setZoomTouch(bool zooms) { zoomTouch_ = zooms; }
    void setHasClickSound(bool sounds) { hasClickSound_ = sounds; }
    /// The scale at rest, to which the button returns after a press.
    float getCurScale() const { return curScale_; }
    void setCurScale(float scale) { curScale_ = scale; }

    void onEnter() override;
    void onExit() override;

protected:
    bool checkThisTouchable() const override { return isVisible() && getEnabled(); }
    void renderTouchState() override;
    void activateTouch() override;

private:
    void playClickSound() const;

    Sprite* redPoint_;
    Sprite* bgSprite_ = nullptr;
    ui::Layout* layout_ = nullptr;
    Armature* armature_ = nullptr;
    std::string armatureJsonFile_;
    float curScale_ = 1;
    bool zoomTouch_ = true;
    bool hasClickSound_ = true;
};

} // namespace tilewander
