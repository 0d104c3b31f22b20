#pragma once

#include "Scenes/PageBase.h"
#include "Widgets/SceneCover.h"
#include "Widgets/UnitButton.h"
#include "engine/scene/Scene.h"

#include <optional>

namespace tilewander {

/// The page of the 80 levels: eight sections, bottom to top, in one scrolling container.
class MapScene : public PageBase {
public:
    static Scene* scene();
    static MapScene* create() { return make<MapScene>(); }
    MapScene();
    ~MapScene() override;

    /// The marker widget of the level with that index, counted from 0; null when there is none.
    ui::Widget* getBtn(int index) const;
    /// The container y of the bottom of the level's section.
    float getLayoutHeight(int level) const;
    /// The middle of a level's button, in world coordinates.
    Point getLevelWorldPosition(int level) const;
    Node* getMapContainer() const { return mapContainer_; }
    UnitButton* getHeadButton() const { return headButton_; }

    /// The one way a level's popup is opened.
    void openBeginLayer(int level);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool touchBegan(const Touch&) override { return true; }

private:
    /// What lies over what in the container.
    enum Depth { waterZ = 1, landZ, markerZ, burstZ };

    // The sections and their levels (MapScene.cpp)
    void addSection(int number);
    void addLevelButton(ui::Layout& section, Node& markers, int level);
    void initMapButton(ui::Layout& button);
    ui::Layout* levelButton(int level) const;
    /// The normal or the boss form, whichever the level shows.
    ui::Widget* levelForm(int level) const;
    /// The container position of a named point of any section, given the bottom of that section.
    std::optional<Point> findPoint(std::string_view name, float sectionBottom) const;
    Point toContainer(Point inSection, float sectionBottom) const;
    Point headPosition(int level) const;

    // Scrolling (MapSceneScroll.cpp)
    void setMapContainerPos();
    void touchPanelEvent(ui::Widget* panel, ui::TouchEvent event);
    void touchHouseEvent(ui::Widget* button, ui::TouchEvent event);
    /// Follows the finger; at the touch's end, answers how far up or down it dragged the map.
    std::optional<float> drag(const Touch& touch, ui::TouchEvent event);
    void beginDrag(const Touch& touch);
    void moveDrag(const Touch& touch);
    float endDrag(const Touch& touch);
    bool mayScroll() const;
    float dragSpeed(float distance) const;
    void autoScroll(float dt);
    void stopAutoScroll();
    void boundScroll();
    void recordScrollTime(float dt);
    void setVisibleMap();
    /// The container's y when the top, and when the bottom, of the map is on show.
    float lowestY() const;
    static float highestY();
    /// Whether something of that height at that container y is on screen.
    bool isInView(float y, float height) const;

    // Entering, and the player's marker (MapSceneEntry.cpp)
    void initHeadNode();
    void initRoadPoint();
    void headStandBy();
    void armHeadButton();
    void headNodeSelector();
    void addCover();
    void liftCover();
    void enterMapAction();
    void zoomIn();
    void zoomOut();
    void removeCover();
    void loseOpenRecommend();
    void markNewestLevel();
    void playStarAction();
    void endStarAction();
    static bool checkIsToJump();
    void jumpAction();
    void jump();
    void jumpToNext();
    void playNextParticle();
    void nextCustomEvent();

    // The sea (MapSceneSea.cpp)
    void startSea();
    void addFlow();
    void addFlowShadow();
    void refreshFlowPosX();
    void refreshFlowPosY();
    void resetFishesPos();
    void addFish();
    void addJumpFish();
    void addJumpFish1() { addFish(); }
    void addJumpFish2() { addFish(); }
    void addFlySeaGulls();
    Node* addSeaGulls();
    void seaGullsMove(Node& gulls) const;
    void seaMoveLeftUp(Node& gulls) const;
    void seaMoveRightUp(Node& gulls) const;
    void seaMoveBezzierUp(Node& gulls) const;

    Node* mapContainer_ = nullptr;
    Ref<Layer> touchGroup_;
    /// The level markers, over the land and the gulls: a sheet for each section, placed as the section is.
    Ref<Layer> markerGroup_;
    std::vector<ui::Layout*> sections_;
    std::vector<Node*> markerSheets_;
    std::vector<ui::Layout*> levelButtons_;
    std::vector<Point> levelAnchors_; ///< The lower left corner of each level's button in the container.
    std::vector<float> sectionBottoms_;
    float mapHeight_ = 0;

    float touchStartY_ = 0;
    float containerStartY_ = 0;
    float clampY_ = 0; ///< Where the finger was when the drag last hit an overscroll limit.
    float holdTime_ = 0;
    float glideSpeed_ = 0;
    float glideTime_ = 0;
    bool isTouching_ = false;
    bool isGliding_ = false;
    bool glideDown_ = false;

    Weak<SceneCover> sceneCover_;
    Node* headNode_ = nullptr;
    UnitButton* headButton_ = nullptr;
    std::vector<Point> roadPoints_;
    std::size_t roadIndex_ = 0;
    int jumpCount_ = 0;
    Point introRestPos_;

    Node* flowBatch_ = nullptr;
    std::vector<Point> fishPoints_;
};

} // namespace tilewander
