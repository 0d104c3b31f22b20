// Global's purchase overlay. It is a widget, so it lives here and Core need not know the widgets.
#include "Core/Global.h"
#include "Widgets/Layering.h"
#include "Widgets/SceneCover.h"
#include "engine/scene/Director.h"

namespace tilewander {

void Global::addPayMask() {
    Scene* scene = Director::instance().getRunningScene();
    if (!scene || (payMask_ && payMask_->getParent() == scene))
        return;
    delPayMask();
    constexpr int opacity = 50;
    payMask_ = SceneCover::create(touchPriority::purchase, opacity);
    scene->addChild(payMask_, zOrder::overlay);
}

void Global::delPayMask() {
    if (payMask_)
        payMask_->removeFromParent();
    payMask_ = nullptr;
}

} // namespace tilewander
