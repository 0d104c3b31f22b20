#pragma once

#include "Core/Prelude.h"
#include "engine/scene/Layer.h"

#include <vector>

namespace engine {
class ClippingNode;
class ColorLayer;
} // namespace engine

namespace tilewander {

class GameScene;
class GuidanceConfig;
class GuidanceHelper;

/// The overlay that shows one tutorial step at a time: a dark mask with holes over what the player must use,
/// the step's dialog, a pointing hand or arrow, and a filter that lets only the allowed touches through.
class GuidanceLayer : public Layer {
public:
    // Children of the dialog layer, and of the prop layer.
    static constexpr int dialogGroupTag = 10082;
    static constexpr int dialogTag = 10084;
    static constexpr int newPropTag = 10086;
    static constexpr int tapHandTag = 10088;
    static constexpr int arrowTag = 10092;
    static constexpr int swipeHandTag = 10094;

    /// Pointer directions.
    enum Direction { Up = 1, Down, Left, Right };

    /// The layer reports to `controller` when it jumps, continues or ends.
    static GuidanceLayer* createWithGuidanceConfig(GuidanceConfig* step, GuidanceHelper* controller);
    GuidanceLayer(GuidanceConfig& step, GuidanceHelper& controller);
    ~GuidanceLayer() override;

    void doGuidance();
    /// Shows the prelude that leads back to a half-done guideline.
    void doRestoreGuidance();
    /// The step is complete: shows the next on this layer, or removes the layer.
    void nextGuidance();

    // For the step layouts, and for what looks at the step
    const GuidanceConfig& getStep() const { return *step_; }
    const std::vector<Rect>& getAcceptRects() const { return acceptRects_; }
    /// Touches count: the step has been up for a moment.
    bool isEnabled() const { return enabled_; }
    /// The words are up alone, and a tap brings the target.
    bool showsWordsOnly() const { return dialogPhase_ > 0; }
    bool isHighlightShown() const { return highlightShown_; }
    /// The dialog, or null when the step has none.
    Node* dialog() const;
    Layer* getDialogLayer() const { return dialogLayer_; }
    Node* getStencilNode() const { return stencilNode_; }
    Layer* getPropLayer() const { return propLayer_; }
    void setBgMaskEnabled(bool on);
    void addAcceptRect(const Rect& rect) { acceptRects_.push_back(rect); }
    bool hasAcceptRect() const { return !acceptRects_.empty(); }
    /// Cut fully out of the mask.
    void addVisibleRect(const Rect& rect);
    /// A hole over a board cell.
    void addCandyVisibleRect(const GameScene& scene, int row, int col);
    void cutVisibleRects();
    void setPropFlight(Point start, Point target);
    void hideDialog();

    // Pointers
    void createClickAni(Point at, float scale, Point anchor);
    void createArrowAni(Point at, Direction direction);
    void createGestureAni(Point at, Direction direction);
    void createGestureAniCandy(Point at, float distance, Direction direction, bool flip);

    void onEnter() override;
    void onExit() override;
    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    void initWithGuidanceConfig();
    void initGuidance();
    void buildDialog();
    Point dialogWidgetHome(Size widget) const;
    void start(bool restore);
    void slideDialogIn();
    void storyDialogCallback(Node& dialog);
    void doGuidanceCallback();
    void doRestoreGuidanceCallback();
    void enable() { enabled_ = true; }
    bool accepts(Point world) const;
    bool takesSwipes() const;
    void completeBySwipe(int action);
    void doTouchAction();
    void floatNewPropAction();
    void flyProp(int slot, int prop);
    /// Ends the guideline and gives the game back.
    void endGuidance();
    /// Gives the game back when the step points at nothing that the player could use.
    void giveUpIfTargetMissing(bool targetFound);
    Node* page() const { return getParent(); }

    GuidanceConfig* step_;
    GuidanceHelper* controller_;
    std::vector<Rect> acceptRects_;
    std::vector<Rect> visibleRects_;
    Layer* dialogLayer_ = nullptr;
    Layer* propLayer_ = nullptr;
    ColorLayer* dimLayer_ = nullptr;
    ClippingNode* clipper_ = nullptr;
    Node* stencilNode_ = nullptr;
    Point propFlightStart_;
    Point propFlightTarget_;
    Point dialogHome_;
    int dialogPhase_ = 0;
    bool restoreMode_ = false;
    bool highlightShown_ = false;
    bool enabled_ = false;
    bool propFlightStarted_ = false;
};

/// Lays out the step's highlight on the page under the layer: holes, pointer and accepted rectangles.
/// False when the step points at something that is not there.
bool layOutGuidanceStep(GuidanceLayer& layer, Node& page);
/// The restore prelude's highlight of the main page's explore island.
bool layOutRestorePrelude(GuidanceLayer& layer, Node& page);

} // namespace tilewander
