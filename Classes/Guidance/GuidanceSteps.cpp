// What each tutorial step highlights: tables of steps over the board, the battle's bars, the main page, the
// level map and the popups, and the few steps that are laid out by hand.

#include "Core/Global.h"
#include "Core/UserData.h"
#include "Guidance/GuidanceHelper.h"
#include "Guidance/GuidanceLayer.h"
#include "Guidance/NewPropLayer.h"
#include "Objects/Candy.h"
#include "Objects/PropsBar.h"
#include "Objects/SkillBar.h"
#include "Scenes/GameScene/GameScene.h"
#include "Scenes/MainScene.h"
#include "Scenes/MapScene.h"
#include "Scenes/TopMenuLayer.h"
#include "Widgets/Layering.h"
#include "Widgets/Placing.h"
#include "Widgets/PopupBaseLayer.h"
#include "config/GuidanceConfig.h"
#include "config/PropConfig.h"
#include "engine/scene/ShapeNode.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace tilewander {
namespace {

using Direction = GuidanceLayer::Direction;

constexpr float smallHand = 0.5f;
constexpr float usualHand = 0.7f;
// Each click hand in these steps is placed with this anchor; steps differ only in the hand's scale
// and in where it points.
constexpr Point handAnchor{0.3f, 0.9f};

struct CellAt {
    int row;
    int col;
};

Rect centredOn(Point centre, Size size) {
    return {centre - Point{size.width / 2, size.height / 2}, size};
}

Point centreOf(const Rect& rect) {
    return rect.origin + Point{rect.size.width / 2, rect.size.height / 2};
}

// The board

struct BoardCell {
    Point centre;
    Size size;
};

// The middle comes in world space, but the size is measured from the piece standing on the cell,
// so an empty cell gives nothing. Callers then give up the step or leave out that one hole.
std::optional<BoardCell> boardCell(const GameScene& scene, CellAt at) {
    const int cell = scene.getGrid().cellAt(at.row, at.col);
    const Candy* candy = scene.candyAt(cell);
    if (!candy)
        return std::nullopt;
    // On a narrow screen the board is drawn smaller, and so are the holes over it.
    return BoardCell{scene.cellWorldPosition(cell),
                     candy->getContentSize() * scene.getBoardLayer()->getScale()};
}

/// The cell's box, `cells` tall (growing upward) or wide.
Rect cellBox(const BoardCell& cell, int tall = 1, int wide = 1) {
    // The box grows from the lower left corner of the given cell. A tall box must therefore start
    // from its lowest cell and a wide one from its leftmost: cell {3, 2} four wide spans columns 2
    // to 5 of row 3.
    const Rect one = centredOn(cell.centre, cell.size);
    return {one.origin, {one.size.width * wide, one.size.height * tall}};
}

struct Swipe {
    int step;
    Direction direction;
    CellAt start;
    CellAt target;
    // The lower left cell of the visible strip, not the end of the drag: step 27 drags from {0, 6}
    // to {1, 6}, yet its path {3, 6} with a height of 4 opens rows 0 to 3.
    CellAt path;
    int tall;
    int wide;
    std::span<const CellAt> holes;
    bool pathTwice = false;
    bool flippedHand = false;
};

// Together with the swipe's target, each set of holes forms one straight line: step 4 moves a
// piece to {3, 3}, between {3, 2} and {3, 4}, which makes three in a row; step 16 makes five.
constexpr std::array<CellAt, 2> holes4{{{3, 2}, {3, 4}}};
constexpr std::array<CellAt, 3> holes7{{{3, 2}, {3, 4}, {3, 5}}};
constexpr std::array<CellAt, 2> holes8{{{3, 3}, {3, 2}}};
constexpr std::array<CellAt, 2> holes11{{{2, 4}, {1, 4}}};
constexpr std::array<CellAt, 2> holes12{{{4, 3}, {4, 5}}};
constexpr std::array<CellAt, 4> holes16{{{3, 2}, {3, 1}, {3, 4}, {3, 5}}};
constexpr std::array<CellAt, 2> holes23{{{2, 0}, {3, 0}}};
constexpr std::array<CellAt, 2> holes51{{{3, 3}, {3, 4}}};
constexpr std::array<CellAt, 2> holes94{{{2, 3}, {2, 5}}};
constexpr std::array<CellAt, 3> holes109{{{0, 2}, {1, 2}, {3, 2}}};

const std::array swipes{
    Swipe{4, Direction::Down, {2, 3}, {3, 3}, {3, 3}, 2, 1, holes4},
    Swipe{7, Direction::Down, {2, 3}, {3, 3}, {3, 3}, 2, 1, holes7},
    Swipe{8, Direction::Up, {4, 4}, {3, 4}, {4, 4}, 2, 1, holes8},
    Swipe{11, Direction::Left, {3, 5}, {3, 4}, {3, 2}, 1, 4, holes11},
    Swipe{12, Direction::Down, {3, 4}, {4, 4}, {4, 4}, 2, 1, holes12},
    Swipe{16, Direction::Down, {2, 3}, {3, 3}, {3, 3}, 2, 1, holes16},
    Swipe{17, Direction::Down, {3, 3}, {4, 3}, {4, 3}, 2, 1, {}},
    Swipe{23, Direction::Left, {1, 1}, {1, 0}, {1, 0}, 1, 2, holes23},
    Swipe{26, Direction::Down, {2, 3}, {3, 3}, {3, 3}, 2, 1, {}},
    Swipe{27, Direction::Down, {0, 6}, {1, 6}, {3, 6}, 4, 1, {}, false, true},
    Swipe{51, Direction::Down, {2, 5}, {3, 5}, {3, 5}, 2, 1, holes51},
    Swipe{94, Direction::Down, {1, 4}, {2, 4}, {2, 4}, 2, 1, holes94, true},
    Swipe{109, Direction::Left, {2, 3}, {2, 2}, {2, 2}, 1, 2, holes109, true},
};

bool layOutSwipe(GuidanceLayer& layer, const GameScene& scene, const Swipe& swipe) {
    const auto start = boardCell(scene, swipe.start);
    const auto target = boardCell(scene, swipe.target);
    const auto path = boardCell(scene, swipe.path);
    // All three cells are checked before the layer is touched, so a failed layout adds nothing. A
    // hole over an empty cell is not checked here; addCandyVisibleRect just skips it.
    if (!start || !target || !path)
        return false;
    layer.addAcceptRect(cellBox(*start));
    for (int times = swipe.pathTwice ? 2 : 1; times > 0; --times)
        layer.addVisibleRect(cellBox(*path, swipe.tall, swipe.wide));
    for (const CellAt& hole : swipe.holes)
        layer.addCandyVisibleRect(scene, hole.row, hole.col);
    // The distance between the two middles follows the board's scale on the screen. Only its
    // length is passed, since the direction goes separately: a way of (-60, 0) has a length of 60.
    const Point way = target->centre - start->centre;
    layer.createGestureAniCandy(start->centre, std::hypot(way.x, way.y), swipe.direction, swipe.flippedHand);
    return true;
}

enum class Pointer { Arrow, Hand };

struct BoardTap {
    int step;
    Pointer pointer;
    CellAt cell;
    bool accepts;
    std::span<const CellAt> holes;
};

constexpr std::array<CellAt, 2> holes50{{{3, 2}, {3, 4}}};

const std::array boardTaps{
    BoardTap{50, Pointer::Arrow, {3, 3}, false, holes50}, BoardTap{61, Pointer::Hand, {3, 3}, true, {}},
    BoardTap{84, Pointer::Hand, {6, 3}, true, {}},        BoardTap{93, Pointer::Arrow, {2, 3}, true, {}},
    BoardTap{99, Pointer::Hand, {2, 3}, true, {}},        BoardTap{105, Pointer::Hand, {2, 3}, true, {}},
    BoardTap{104, Pointer::Hand, {3, 4}, true, {}},       BoardTap{107, Pointer::Arrow, {3, 2}, true, {}},
    BoardTap{108, Pointer::Arrow, {3, 2}, true, {}},
};

// Opens one cell and points at it. A hand sits on the cell's middle; an arrow starts one full cell
// height above the middle, so for a 60 tall cell it is 30 above the top edge.
bool layOutBoardTap(GuidanceLayer& layer, const GameScene& scene, const BoardTap& tap) {
    const auto cell = boardCell(scene, tap.cell);
    if (!cell)
        return false;
    if (tap.pointer == Pointer::Arrow)
        layer.createArrowAni(cell->centre + Point{0, cell->size.height}, Direction::Down);
    else
        layer.createClickAni(cell->centre, smallHand, handAnchor);
    if (tap.accepts)
        layer.addAcceptRect(cellBox(*cell));
    layer.addVisibleRect(cellBox(*cell));
    for (const CellAt& hole : tap.holes)
        layer.addCandyVisibleRect(scene, hole.row, hole.col);
    return true;
}

void darkenBoard(GuidanceLayer& layer, const GameScene& scene) {
    Node* board = scene.getBoardLayer();
    const Rect extent = board->getWorldBoundingBox();
    auto* cover = ShapeNode::create();
    cover->drawRect(extent, {0, 0, 0, 255});
    layer.getStencilNode()->addChild(cover);
    layer.createArrowAni({centreOf(extent).x, extent.origin.y + extent.size.height + 20}, Direction::Down);
}

// The battle's bars

void addHolePicture(GuidanceLayer& layer, std::string_view picture, Point at, float scale = 1,
                    Point anchor = centred) {
    // The picture goes under the stencil node, not the layer itself, and so serves as a hole.
    // Callers give world positions, which by default mean the picture's middle.
    addPicture(*layer.getStencilNode(), picture, {at, anchor})->setScale(scale);
}

/// The hole over the skill icon, and on its own step the arrow at it; the gauge's step has one arrow of its
/// own.
bool layOutSkillIcon(GuidanceLayer& layer, const SkillBar& bar, bool withArrow) {
    Node* icon = bar.getChildByTag(SkillBar::plateTag);
    if (!icon)
        return false;
    // The hole is anchored at its lower left corner, so this point is a corner and not a middle.
    // That is why the arrow is moved right by half the picture's width, and up by twice its height
    // to stand clear of it.
    const Point at = icon->getWorldPosition();
    auto* hole = addPicture(*layer.getStencilNode(), "skill_background.png", {at, {0, 0}});
    hole->setScale(icon->getScale());
    const Size size = hole->getContentSize();
    if (withArrow)
        layer.createArrowAni(at + Point{size.width / 2, 2 * size.height}, Direction::Down);
    return true;
}

// Step 24 points at the icon alone; the other step opens the gauge as well and puts one shared
// arrow at the middle of the layer's width. Either part may be absent there, and one of them is
// enough for the step to count as shown.
bool layOutSkillBar(GuidanceLayer& layer, const GameScene& scene) {
    const SkillBar* bar = scene.getSkillBar();
    if (!bar)
        return false;
    if (layer.getStep().id == 24)
        return layOutSkillIcon(layer, *bar, true);
    Node* gauge = bar->getChildByTag(SkillBar::gaugeTag);
    Node* icon = bar->getChildByTag(SkillBar::plateTag);
    if (gauge) {
        auto* hole = addPicture(*layer.getStencilNode(), "power_background.png",
                                {gauge->getWorldPosition(), gauge->getAnchorPoint()});
        hole->setScaleX(gauge->getScaleX());
    }
    if (icon)
        layOutSkillIcon(layer, *bar, false);
    if (gauge && icon)
        layer.createArrowAni({layer.getContentSize().width / 2,
                              icon->getWorldPosition().y + 2 * icon->getContentSize().height},
                             Direction::Down);
    return gauge || icon;
}

/// The middle of a props bar slot, in world space, and the slot's size. The slots stand on their middles, so
/// this is where the finger goes, and where a free prop lands.
std::optional<BoardCell> propSlot(const GameScene& scene, int slot) {
    const PropsBar* bar = scene.getPropsBar();
    Node* node = bar ? bar->slot(slot) : nullptr;
    if (!node)
        return std::nullopt;
    const Rect box = node->getWorldBoundingBox();
    return BoardCell{centreOf(box), box.size};
}

// Three lists go together by position: index 2 means step 98 for tapping slot 2, step 96 for the
// gift that flies to slot 2, and prop 4003 as that gift. Reordering one list alone would pair a
// gift with the wrong slot.
constexpr std::array propSlotSteps{60, 83, 98, 103, 113};
constexpr std::array freePropSteps{54, 81, 96, 101, 111};
constexpr std::array freePropIds{4001, 4005, 4003, 4004, 4002};
constexpr int freePropsGiven = 2;

bool layOutPropSlot(GuidanceLayer& layer, const GameScene& scene, int slot) {
    const auto at = propSlot(scene, slot);
    if (!at)
        return false;
    // The bar stands on the screen's lower edge: the finger rests on the slot's top, so that the hand shows.
    layer.createClickAni(at->centre + Point{0, at->size.height / 2}, usualHand, handAnchor);
    layer.addAcceptRect(centredOn(at->centre, at->size));
    return true;
}

// Laying out this step also gives the prop: each call adds two to the item's count, so it should
// run once for each gift. The card then shows the prop, and the layer is told where its flight
// starts and ends.
bool layOutFreeProp(GuidanceLayer& layer, const GameScene& scene, int index) {
    const auto prop = static_cast<ItemId>(freePropIds[index]);
    if (PropConfig* record = PropConfig::getByTag(prop))
        record->setItemNum(record->getItemNum() + freePropsGiven);
    Layer& props = *layer.getPropLayer();
    auto* card = NewPropLayer::create();
    const Size size = props.getContentSize();
    addPlaced(props, card, {{size.width / 2, 0.8f * size.height}, centred, 0, GuidanceLayer::newPropTag});
    card->showGetPropAni(prop);
    const auto slot = propSlot(scene, index);
    // Without a slot to land in, the flight ends where it starts, and the step still counts as
    // shown.
    layer.setPropFlight(card->getWorldPosition(), slot ? slot->centre : card->getWorldPosition());
    return true;
}

// The position of a step in its list, or -1. Callers use it as a slot or prop index too, so they
// must test for zero or more: step 60 has index 0, a valid slot.
template <std::size_t n>
int indexOf(const std::array<int, n>& list, int step) {
    const auto found = std::ranges::find(list, step);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

/// Nothing when the step has no layout on the battle page.
std::optional<bool> layOutBoardStep(GuidanceLayer& layer, const GameScene& scene, int step) {
    // Three outcomes pass through these functions: true for a step laid out, false for one that
    // belongs here but cannot be shown now, and nothing for a step unknown here, which lets the
    // caller look elsewhere.
    if (const auto* swipe = std::ranges::find(swipes, step, &Swipe::step); swipe != swipes.end())
        return layOutSwipe(layer, scene, *swipe);
    if (const auto* tap = std::ranges::find(boardTaps, step, &BoardTap::step); tap != boardTaps.end())
        return layOutBoardTap(layer, scene, *tap);
    if (step == 3) {
        darkenBoard(layer, scene);
        return true;
    }
    if (step == 24 || step == 25)
        return layOutSkillBar(layer, scene);
    if (const int slot = indexOf(propSlotSteps, step); slot >= 0)
        return layOutPropSlot(layer, scene, slot);
    if (const int prop = indexOf(freePropSteps, step); prop >= 0)
        return layOutFreeProp(layer, scene, prop);
    return std::nullopt;
}

/// Once the fight's result is up, the board and the bars are out of reach: a step about them, still due
/// because the fight ended sooner than its guideline expected, cannot be done.
std::optional<bool> layOutBattleStep(GuidanceLayer& layer, const GameScene& scene, int step) {
    if (scene.getChildByTag(PopupTag::battleResult)) {
        // This list repeats the steps that layOutBoardStep handles, and the two must change
        // together. A board step left out here would pass on as unknown and in the end be reported
        // as shown.
        const bool aboutTheBoard = std::ranges::find(swipes, step, &Swipe::step) != swipes.end() ||
                                   std::ranges::find(boardTaps, step, &BoardTap::step) != boardTaps.end() ||
                                   step == 3 || step == 24 || step == 25 ||
                                   indexOf(propSlotSteps, step) >= 0 || indexOf(freePropSteps, step) >= 0;
        return aboutTheBoard ? std::optional(false) : std::nullopt;
    }
    return layOutBoardStep(layer, scene, step);
}

// The main page

void highlightIsland(GuidanceLayer& layer, const InterfaceButton& island, float handScale) {
    // The position is taken as the button's middle, and the touch area is twice its size each way:
    // a 100 by 80 button at (300, 400) accepts from (200, 320) to (400, 480).
    const Point at = island.getWorldPosition();
    const Size size = island.getSize() * island.getScale();
    layer.createClickAni(at, handScale, handAnchor);
    layer.addAcceptRect({at - Point{size.width, size.height}, size * 2});
    addHolePicture(layer, "island_stencil.png", at, island.getScale() + 0.15f);
}

std::optional<bool> layOutMainStep(GuidanceLayer& layer, const MainScene& scene, int step) {
    switch (step) {
    case 20:
        if (!scene.getExploreBtn())
            return false;
        highlightIsland(layer, *scene.getExploreBtn(), 1.0f);
        return true;
    case 115: {
        const InterfaceButton* island = scene.getExploreBtn();
        if (!island)
            return false;
        const Point at = island->getWorldPosition();
        const Size size = island->getSize() * island->getScale();
        layer.createGestureAni(at, Direction::Right);
        layer.addAcceptRect({at - Point{size.width, size.height}, size * 2});
        addHolePicture(layer, "island_stencil.png", at, island->getScale() + 0.15f);
        return true;
    }
    case 116:
        if (!scene.getShopBtn())
            return false;
        highlightIsland(layer, *scene.getShopBtn(), usualHand);
        return true;
    default: return std::nullopt;
    }
}

// The level map

constexpr std::array mainTaskSteps{37, 41, 56, 64, 72, 87};
constexpr std::array petHomeSteps{43, 66, 89};

// A missing button and a hidden one fail alike, so the caller may pass null when the page has no
// top bar.
bool highlightTopButton(GuidanceLayer& layer, const UnitButton* button, float handScale) {
    if (!button || !button->isShown())
        return false;
    const Point at = button->getWorldPosition();
    layer.createClickAni(at, handScale, handAnchor);
    layer.addAcceptRect(centredOn(at, button->getSize()));
    addHolePicture(layer, "small_btn_stencil.png", at);
    return true;
}

TopMenuLayer* topBarOf(Node& page) {
    return page.getChildByTag<TopMenuLayer>(PopupTag::topBar);
}

std::optional<bool> layOutMapStep(GuidanceLayer& layer, MapScene& map, int step) {
    if (step == 21 || step == 58) {
        // The map marks each level's place with a hidden widget of the button's size; the level must be open.
        const int level = step == 21 ? 1 : 12;
        // Levels count from 1 and buttons from 0: step 58 is level 12 and asks for button 11. A
        // custom tag of 11 fails that step, and 12 lets it be shown.
        const ui::Widget* button = map.getBtn(level - 1);
        // Unlike the other buttons, this one is not tested for being shown, as the widget is
        // hidden on purpose.
        if (!button || UserData::getInstance()->getCustomTag() < level)
            return false;
        const Point at = centreOf(button->getWorldBoundingBox());
        layer.createClickAni(at, usualHand, handAnchor);
        layer.addAcceptRect(centredOn(at, button->getContentSize()));
        addHolePicture(layer, "small_btn_stencil.png", at);
        return true;
    }
    const TopMenuLayer* bar = topBarOf(map);
    if (indexOf(mainTaskSteps, step) >= 0)
        return highlightTopButton(layer, bar ? bar->getMainTaskBtn() : nullptr, smallHand);
    if (indexOf(petHomeSteps, step) >= 0)
        return highlightTopButton(layer, bar ? bar->getUpgradeBtn() : nullptr, usualHand);
    return std::nullopt;
}

// The popups

enum class Holder { Page, TopBar };

struct PopupWidget {
    std::span<const int> steps;
    int popup;
    Holder holder;
    // The widget's name in the popup's layout. It must be spelled as it is there, even where that
    // looks odd, or the step cannot be shown.
    const char* widget;
    const char* hole; ///< Null for none.
    // Moves only the touch area up, by an amount that the popup's scale does not change; the hand
    // and the hole stay on the button.
    float acceptRaise = 0;
};

// The table below keeps spans over these lists, which stay valid because constants at namespace
// scope live as long as the program. A step stands in one list only, as the first match wins.
constexpr std::array beginSteps{22, 31, 34, 59};
constexpr std::array nextSteps{30, 33, 36, 40, 55, 63, 71, 86};
constexpr std::array claimSteps{38, 42, 57, 65, 73, 88};
constexpr std::array goSteps{39};
constexpr std::array upgradeLevelSteps{44, 75};
constexpr std::array skillSteps{67};
constexpr std::array stageSteps{90};
constexpr std::array petHomeCloseSteps{47, 70, 122, 123};
constexpr std::array useThirdSteps{45};
constexpr std::array useFirstSteps{76};
constexpr std::array levelUpCloseSteps{46, 77};
constexpr std::array skillUpSteps{68};
constexpr std::array skillUpCloseSteps{69};
constexpr std::array stageUpSteps{91};
constexpr std::array stageUpCloseSteps{92};
constexpr std::array showPetSteps{74};
constexpr std::array showPetPlainSteps{121};

const std::array popupWidgets{
    PopupWidget{beginSteps, PopupTag::levelBegin, Holder::Page, "beginBtn", "kaishibaoxian.png", 10},
    PopupWidget{nextSteps, PopupTag::battleResult, Holder::Page, "nextBtn", "xiayiguan.png"},
    PopupWidget{claimSteps, PopupTag::mainTask, Holder::TopBar, "reciveBtn", "xiayiguan.png"},
    PopupWidget{goSteps, PopupTag::mainTask, Holder::TopBar, "goBtn", "xiayiguan.png"},
    PopupWidget{upgradeLevelSteps, PopupTag::petHome, Holder::TopBar, "upgradeLevelBtn", "shengjianniu1.png"},
    PopupWidget{skillSteps, PopupTag::petHome, Holder::TopBar, "skillBg_11", "fangjinengdikuang.png"},
    PopupWidget{stageSteps, PopupTag::petHome, Holder::TopBar, "upgardeStageBtn", "shengjieanniu .png"},
    PopupWidget{petHomeCloseSteps, PopupTag::petHome, Holder::TopBar, "closeBtn", "fanhuianniu.png"},
    PopupWidget{useThirdSteps, PopupTag::petLevelUp, Holder::TopBar, "useBtn3", "shiyong.png"},
    PopupWidget{useFirstSteps, PopupTag::petLevelUp, Holder::TopBar, "useBtn1", "shiyong.png"},
    PopupWidget{levelUpCloseSteps, PopupTag::petLevelUp, Holder::TopBar, "closeBtn", "fanhuianniu.png"},
    PopupWidget{skillUpSteps, PopupTag::petSkillUp, Holder::TopBar, "upgradeBtn", "shengjieanniu2.png"},
    PopupWidget{skillUpCloseSteps, PopupTag::petSkillUp, Holder::TopBar, "closeBtn", "fanhuianniu.png"},
    PopupWidget{stageUpSteps, PopupTag::petStageUp, Holder::TopBar, "Button_10", "kaishishengjie.png"},
    PopupWidget{stageUpCloseSteps, PopupTag::petStageUp, Holder::TopBar, "closeBtn", "fanhuianniu.png"},
    PopupWidget{showPetSteps, PopupTag::newPet, Holder::Page, "btnShowPet", "chakanchongwu.png"},
    PopupWidget{showPetPlainSteps, PopupTag::newPet, Holder::Page, "btnShowPet", nullptr},
};

PopupBaseLayer* findPopup(Node& page, int tag, Holder holder) {
    Node* parent = holder == Holder::TopBar ? topBarOf(page) : &page;
    return parent ? parent->getChildByTag<PopupBaseLayer>(tag) : nullptr;
}

// Takes a null popup and a popup without a layout, so that callers have one null to test. A widget
// that is found therefore proves that its popup exists, which they rely on to read its scale.
ui::Widget* findWidget(const PopupBaseLayer* popup, std::string_view name) {
    return popup && popup->getLayout() ? popup->getLayout()->tryFind(name) : nullptr;
}

bool layOutPopupWidget(GuidanceLayer& layer, Node& page, const PopupWidget& entry) {
    const PopupBaseLayer* popup = findPopup(page, entry.popup, entry.holder);
    const ui::Widget* widget = findWidget(popup, entry.widget);
    if (!widget || !widget->isShown())
        return false;
    // Content sizes leave the popup's scale out, so it is applied by hand: at 0.8, a 200 by 60
    // button accepts 160 by 48, and the hole picture shrinks alike.
    const float scale = popup->getTargetScale();
    const Point at = widget->getWorldPosition();
    layer.createClickAni(at, usualHand, handAnchor);
    layer.addAcceptRect(centredOn(at + Point{0, entry.acceptRaise}, widget->getContentSize() * scale));
    if (entry.hole)
        addHolePicture(layer, entry.hole, at, scale);
    return true;
}

/// The level-begin popup's enemy, pet panel and attack-type steps, and the shop keeper's button.
std::optional<bool> layOutOtherPopupStep(GuidanceLayer& layer, Node& page, int step) {
    // Hands back the popup together with the widget, because several cases below need its scale.
    // It looks for popups of the page itself, not of the top bar.
    const auto widgetOf = [&page](int popup,
                                  std::string_view name) -> std::pair<const PopupBaseLayer*, ui::Widget*> {
        const PopupBaseLayer* found = findPopup(page, popup, Holder::Page);
        return {found, findWidget(found, name)};
    };
    switch (step) {
    case 78: {
        auto [popup, enemy] = widgetOf(PopupTag::levelBegin, "enemy1");
        if (!enemy)
            return false;
        const Point at = enemy->getWorldPosition();
        layer.createArrowAni(at + Point{0, enemy->getContentSize().height * popup->getTargetScale()},
                             Direction::Down);
        addHolePicture(layer, "small_btn_stencil.png", at, popup->getTargetScale());
        return true;
    }
    case 79: {
        auto [popup, panel] = widgetOf(PopupTag::levelBegin, "petBgPanel");
        if (!panel)
            return false;
        const Size size = panel->getContentSize() * popup->getTargetScale();
        // The panel's position is its lower left corner: at (100, 200) with a scaled size of 400
        // by 100, the gesture is placed at (300, 250).
        const Point at = panel->getWorldPosition() + Point{size.width / 2, size.height / 2};
        layer.createGestureAni(at, Direction::Left);
        layer.addAcceptRect(centredOn(at, size));
        addHolePicture(layer, "change_pet_stencil.png", at, popup->getTargetScale());
        return true;
    }
    case 80:
    case 120: {
        auto [popup, types] = widgetOf(PopupTag::levelBegin, "bu");
        if (!types)
            return false;
        const Point at = types->getWorldPosition();
        layer.createArrowAni(at + Point{0, types->getContentSize().height + 30}, Direction::Down);
        addHolePicture(layer, "small_btn_stencil.png", at, popup->getTargetScale());
        return true;
    }
    case 118: {
        auto [popup, tip] = widgetOf(PopupTag::shop, "tipBtn");
        if (!tip)
            return false;
        layer.createArrowAni(tip->getWorldPosition() + Point{0, tip->getContentSize().height},
                             Direction::Down);
        return true;
    }
    default: return std::nullopt;
    }
}

std::optional<bool> layOutPopupStep(GuidanceLayer& layer, Node& page, int step) {
    // Once the second pet's guideline is finished, the welcome step counts as shown, with no hand
    // and no hole.
    if (step == guidanceStep::welcomeSecondPet &&
        GuidanceHelper::sharedGuidanceHelper()->checkFinishedGuidancePoint(guidanceStep::secondPetGuideline))
        return true;
    for (const PopupWidget& entry : popupWidgets) {
        if (std::ranges::find(entry.steps, step) != entry.steps.end())
            return layOutPopupWidget(layer, page, entry);
    }
    return layOutOtherPopupStep(layer, page, step);
}

constexpr std::array maskedWithoutDialog{23, 27, 54, 81, 96, 101, 109, 111};

// Runs before the layout. A step whose split is zero keeps the dialog and mask as they are; any
// other loses its dialog, and its mask is on only if the list above names it: on for 23, off for
// 24.
void prologue(GuidanceLayer& layer) {
    const GuidanceConfig& step = layer.getStep();
    if (step.split == 0)
        return;
    layer.setBgMaskEnabled(std::ranges::find(maskedWithoutDialog, step.id) != maskedWithoutDialog.end());
    layer.hideDialog();
}

std::optional<bool> layOut(GuidanceLayer& layer, Node& page, int step) {
    if (auto* battle = dynamic_cast<GameScene*>(&page)) {
        // The test asks whether there is an answer, not whether it is true: a false answer also
        // ends the search here, so a step that failed on its page is not tried as a popup.
        if (auto shown = layOutBattleStep(layer, *battle, step))
            return shown;
    }
    if (auto* main = dynamic_cast<MainScene*>(&page)) {
        if (auto shown = layOutMainStep(layer, *main, step))
            return shown;
    }
    if (auto* map = dynamic_cast<MapScene*>(&page)) {
        if (auto shown = layOutMapStep(layer, *map, step))
            return shown;
    }
    return layOutPopupStep(layer, page, step);
}

} // namespace

// The entry for a step, and its order matters: mask and dialog come first, the layout then gathers
// the visible rects, and they are cut in one go afterwards, also when the layout failed.
bool layOutGuidanceStep(GuidanceLayer& layer, Node& page) {
    prologue(layer);
    const std::optional<bool> shown = layOut(layer, page, layer.getStep().id);
    layer.cutVisibleRects();
    // A step that no layout knows has nothing to point at and counts as shown; false is kept for
    // steps that are known but cannot be shown at the moment.
    return shown.value_or(true);
}

// Points at the island without a step's prologue or cut: it opens its hole with a picture and
// gathers no visible rects. Any page but the main one gives false.
bool layOutRestorePrelude(GuidanceLayer& layer, Node& page) {
    auto* main = dynamic_cast<MainScene*>(&page);
    if (!main || !main->getExploreBtn())
        return false;
    highlightIsland(layer, *main->getExploreBtn(), 1.0f);
    return true;
}

void GuidanceLayer::addCandyVisibleRect(const GameScene& scene, int row, int col) {
    const auto cell = boardCell(scene, {row, col});
    if (!cell)
        return;
    const auto& global = *Global::toIns();
    Rect box = cellBox(*cell);
    if (global.getWinScaleX() * global.getWinScaleY() == 1) {
        const int step = getStep().id;
        // The box is lengthened by 2 at each end, along the line that the step's holes form. These
        // three steps have holes in a column, so a 60 by 60 box at (100, 200) becomes 60 by 64 at
        // (100, 198); for a row it becomes 64 by 60 at (98, 200).
        if (step == 11 || step == 23 || step == 109) {
            box.origin.y -= 2;
            box.size.height += 4;
        } else {
            box.origin.x -= 2;
            box.size.width += 4;
            if (step == 8)
                box.size.height -= 3;
        }
    }
    addVisibleRect(box);
}

} // namespace tilewander
