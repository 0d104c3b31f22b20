#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine::ui {

/// A touch ends on the widget, or is cancelled: lifted elsewhere, or taken over by a scroll view.
enum class TouchEvent { Began, Moved, Ended, Cancelled };

/// An element of a layout. Its children are placed from its anchor point, which is its centre unless
/// it is a panel. It gets its touches from the `WidgetLayer` above it.
class Widget : public Node {
public:
    using TouchListener = std::function<void(Widget* sender, TouchEvent event)>;

    Widget();

    void setAnchorPoint(Point anchor) override;
    void setContentSize(Size size) override;
    void scaleToWidth(float width);
    void scaleToHeight(float height);

    // Widgets below this one, by name
    /// Null when there is none of that name and type.
    template <std::derived_from<Widget> T = Widget>
    T* tryFind(std::string_view name) const {
        return dynamic_cast<T*>(findDescendant(name));
    }
    /// Never null: a missing widget is logged once, and a stand-in that is never shown takes its place.
    template <std::derived_from<Widget> T = Widget>
    T* find(std::string_view name) {
        if (T* found = tryFind<T>(name))
            return found;
        for (const auto& standIn : standIns_) {
            if (T* known = dynamic_cast<T*>(standIn.get()); known && known->getName() == name)
                return known;
        }
        return static_cast<T*>(reportMissing(name, make<T>()));
    }
    /// For a label of either kind.
    void setTextOf(std::string_view name, std::string_view text);
    void setTextOf(std::string_view name, int number);
    void setPictureOf(std::string_view name, std::string_view picture);
    void setVisibleOf(std::string_view name, bool visible);

    // Touches
    /// On by default for buttons and scroll views only. It has no bearing on the children, nor on a touch
    /// that has begun. A hidden widget takes no touches, nor does anything below it.
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    /// Shown and touchable, or neither.
    void setAvailable(bool available);
    /// A drag surface's touch ends wherever the finger is lifted.
    void setDragSurface(bool dragSurface) { dragSurface_ = dragSurface; }
    /// Replaces the listener.
    void addTouchEventListener(TouchListener listener) { listener_ = std::move(listener); }
    /// Replaces the listener with one for the end of a touch only.
    void onClick(std::function<void()> handler);
    /// A second listener, called right after the first.
    void addSoundableTouchEventListener(TouchListener listener) { soundListener_ = std::move(listener); }
    /// The present or last touch, in world coordinates.
    const Touch& getTouch() const { return touch_; }
    /// Whether a finger that came down on the widget is still on it.
    bool isPressed() const { return pressed_; }

    bool containsWorldPoint(Point world) const;
    virtual bool acceptsTouches() const { return touchEnabled_; }
    /// Whether children are cut off, for the eye and the finger, at the widget's edge.
    virtual bool isClippingEnabled() const { return false; }
    virtual void handleTouch(TouchEvent event, const Touch& touch);

    void onExit() override;

protected:
    /// Called when the size or the anchor has changed.
    virtual void placeContent();
    /// Called before the listeners.
    virtual void touchEndedInside() {}

private:
    Widget* reportMissing(std::string_view name, Widget* standIn);

    TouchListener listener_;
    TouchListener soundListener_;
    Touch touch_;
    bool touchEnabled_ = false;
    bool dragSurface_ = false;
    bool pressed_ = false;
    std::vector<Ref<Widget>> standIns_;
};

} // namespace engine::ui
