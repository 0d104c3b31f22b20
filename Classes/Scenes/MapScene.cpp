/*
 * Builds the level map and answers where things stand on it. On entry the sections are stacked
 * from the bottom up in one container, and each adds ten level buttons to a marker sheet of its
 * own, so that land and markers lie on different layers. The running map height places each
 * section, and the lists filled on the way are later read by level number, which makes the order
 * of building matter. Points taken from a section's layout go through toContainer before the
 * marker or its road uses them.
 */
#include "Scenes/MapScene.h"

#include "Core/Event.h"
#include "Core/Global.h"
#include "Core/UserData.h"
#include "Guidance/GuidanceHelper.h"
#include "Rules/Prices.h"
#include "Scenes/TopMenuLayer.h"
#include "Widgets/Layering.h"
#include "Widgets/UIButtonHelper.h"
#include "config/PveConfig.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/WidgetLayer.h"

#include <algorithm>
#include <fmt/core.h>

namespace tilewander {
namespace {

constexpr int levelsPerSection = 10;
// The division drops a remainder, so lastLevelId must be a multiple of ten: levels beyond the last
// full section would get neither land nor a button.
constexpr int sectionCount = lastLevelId / levelsPerSection;
constexpr int mapTouchPriority = -125;
constexpr Color seaColor{48, 186, 242, 255};
constexpr float levelButtonScale = 0.8f;
/// A level's button on its section; the player's marker stands at the middle of it.
constexpr Size levelButtonSize{110, 100};
constexpr std::array armatureFiles{"next.ExportJson", "guankadonghua.ExportJson"};

/// A section's height below the top of its highest level, crown included, in the section's own units.
constexpr float sectionLevelsReach = 1060;
/// How far the top bar's second row reaches down from the screen's top.
constexpr float topBarReach = 205;

// On a design as wide as the window the width allows 0.9. A visible height of 1136 allows only
// (1136 - 205) / 1060, about 0.88, so the height decides; from 1159 upwards the width does.
float sectionScale() {
    const Size visible = Global::designVisibleSize();
    const float byWidth = visible.width / Global::toIns()->getWinSize().width * 0.9f;
    // Where the screen is short for its width, a section standing on the screen's bottom would push its
    // highest levels under the top bar, out of reach: the section shrinks until they clear it.
    return std::min(byWidth, (visible.height - topBarReach) / sectionLevelsReach);
}

/// A section shrunk narrower than the screen leaves sea at its sides, which drags the map as well.
void widenToTheScreen(ui::Widget& dragSurface, float sectionScale) {
    const Size size = dragSurface.getContentSize();
    // Measured in the section's own units, hence the division by its scale. A 640 wide surface at
    // scale 0.8 on a 640 wide screen lacks 800 - 640 = 160; with its anchor at the left edge it
    // also moves 80 to the left, so both sides gain equally.
    const float extra = Global::designVisibleSize().width / sectionScale - size.width;
    if (extra <= 0)
        return;
    dragSurface.setContentSize({size.width + extra, size.height});
    dragSurface.setPositionX(dragSurface.getPosition().x + extra * (dragSurface.getAnchorPoint().x - 0.5f));
}

std::size_t sectionIndexOf(int level) {
    // Taking one off first keeps a section's last level in it: level 10 gives index 0 and level 11
    // gives index 1.
    return static_cast<std::size_t>((level - 1) / levelsPerSection);
}

bool isLevel(int level) {
    return level >= 1 && level <= lastLevelId;
}

// An open level shows all three lit stars, with a dark one as well for each star not earned.
// Popping a star therefore only has to hide its dark picture.
void showStars(ui::Widget& form, bool open, int earned) {
    for (int star = 1; star <= 3; ++star) {
        form.setVisibleOf(fmt::format("star{}on", star), open);
        form.setVisibleOf(fmt::format("star{}off", star), open && star > earned);
    }
}

} // namespace

Scene* MapScene::scene() {
    auto* scene = Scene::create();
    scene->addChild(create());
    return scene;
}

MapScene::MapScene() : PageBase(PageTag::Map) {
    for (const auto* file : armatureFiles)
        ArmatureCache::instance().addFile(file);

    auto* sea = ColorLayer::create(seaColor, Global::designVisibleSize());
    sea->setPosition(Global::designOriginPos());
    addChild(sea);

    auto& profile = *UserData::getInstance();
    // Done before the entry, since initHeadNode draws the marker's face from the current pet. An
    // empty team leaves the pet as it was.
    if (const auto team = profile.getBestTeam(); profile.getOpenBeginLayer() && !team.empty())
        profile.setCurPetTag(team.front());

    auto* topBar = TopMenuLayer::create();
    topBar->showBackBtn(true);
    addChild(topBar, zOrder::topBar, PopupTag::topBar);

    setTouchPriority(mapTouchPriority);
    setTouchEnabled(true);
    mapContainer_ = Node::create();
    mapContainer_->setPosition(Global::designOriginPos());
    addChild(mapContainer_);

    profile.sendHonorEvent();
    profile.sendSideTaskEvent();
    profile.sendMainTaskEvent();
}

MapScene::~MapScene() {
    for (const auto* file : armatureFiles)
        ArmatureCache::instance().removeFile(file);
}

void MapScene::onEnter() {
    PageBase::onEnter();
    scheduleUpdate();

    touchGroup_ = ui::WidgetLayer::create();
    touchGroup_->setTouchPriority(touchPriority::mapSections);
    mapContainer_->addChild(touchGroup_, landZ);
    // Entered later, it hears a touch before the land under it does.
    markerGroup_ = ui::WidgetLayer::create();
    markerGroup_->setTouchPriority(touchPriority::mapSections);
    mapContainer_->addChild(markerGroup_, markerZ);
    // The sections must be added in rising order: each starts at the height the earlier ones
    // reached, and the level lists are indexed by level number less one.
    for (int number = 1; number <= sectionCount; ++number)
        addSection(number);

    if (auto& global = *Global::toIns(); global.getLeadingGetWayTag() > 0) {
        openBeginLayer(global.getLeadingGetWayTag());
        // Cleared once used, so the next entry does not open the same level again.
        global.setLeadingGetWayTag(0);
    }
    setMapContainerPos();
    initHeadNode();
    initRoadPoint();
    Event::add(this, &MapScene::setMapContainerPos, Event::closeTaskLayer);
    // Before the entry, which lifts the cover again when it opens a level at once.
    if (GuidanceHelper::sharedGuidanceHelper()->getCurrGuidanceId() != 0)
        addCover();
    enterMapAction();
    startSea();
}

void MapScene::onExit() {
    PageBase::onExit();
    // The advice of a lost fight holds for this visit only; an entry that popped stars has not used it.
    UserData::getInstance()->setOpenBeginLayer(false);
    touchGroup_->removeFromParent();
    markerGroup_->removeFromParent();
    ui::Layout::purgeCache();
    // Frames go before textures, because a cached frame keeps its texture in use.
    SpriteFrameCache::instance().removeUnusedSpriteFrames();
    TextureCache::instance().removeUnusedTextures();
}

void MapScene::addSection(int number) {
    const float scale = sectionScale();
    auto* section = ui::Layout::load(fmt::format("map_{}.json", number));
    const Size size = section->getContentSize() * scale;
    section->setContentSize(size);
    section->setPosition({(Global::designVisibleSize().width - size.width) / 2, mapHeight_});
    section->setScale(scale);
    section->setName(fmt::format("map_{}", number));
    ui::Widget& dragSurface = *section->find("touchPanel");
    widenToTheScreen(dragSurface, scale);
    dragSurface.addTouchEventListener(std::bind_front(&MapScene::touchPanelEvent, this));
    touchGroup_->addChild(section);
    // The section has to be listed before its buttons are made, as getBtn and toContainer both
    // look it up in this list.
    sections_.push_back(section);
    sectionBottoms_.push_back(mapHeight_);

    auto* markers = Node::create();
    markers->setAnchorPoint(section->getAnchorPoint());
    markers->setContentSize(size);
    // The sheet copies the section's anchor, size, position and scale, so a position in the
    // section's units means the same spot on both.
    markers->setPosition(section->getPosition());
    markers->setScale(scale);
    markerGroup_->addChild(markers);
    markerSheets_.push_back(markers);
    for (int place = 1; place <= levelsPerSection; ++place)
        addLevelButton(*section, *markers, (number - 1) * levelsPerSection + place);
    // Raised only after the buttons are placed, because addLevelButton reads mapHeight_ as the
    // bottom of the current section.
    mapHeight_ += size.height;
}

void MapScene::addLevelButton(ui::Layout& section, Node& markers, int level) {
    auto* button = ui::Layout::load("guankabutton.ExportJson");
    button->setScale(levelButtonScale);
    button->setTag(level);
    button->setName(fmt::format("btn_{}", level));
    // Listed before initMapButton runs, which finds the level's form through this list.
    levelButtons_.push_back(button);
    initMapButton(*button);

    // The layout's own marker gives the middle; half the scaled button is taken off to get the
    // lower left corner. Each level needs its Button_ widget in the layout, since the result of
    // getBtn is used without a check.
    const Point corner =
        getBtn(level - 1)->getPosition() - button->getContentSize().centre() * levelButtonScale;
    button->setPosition(corner + Point{section.find("mapPanel")->getPosition().x, 0});
    markers.addChild(button);
    levelAnchors_.push_back(toContainer(corner, mapHeight_));
}

void MapScene::initMapButton(ui::Layout& button) {
    const auto& profile = *UserData::getInstance();
    const int level = button.getTag();
    const bool boss = rules::isBossLevel(level);
    // The custom tag is the highest open level: at 12, levels 1 to 12 can be pressed and 13 shows
    // its locked form.
    const bool open = level <= profile.getCustomTag();
    button.setVisibleOf("guankabutton", !boss);
    button.setVisibleOf("bossbutton", boss);

    auto* on = button.find<ui::Button>(boss ? "bossbuttonon" : "guankabuttonon");
    on->setAvailable(open);
    on->setTag(level);
    on->setTextOf(boss ? "num4" : "LabelAtlas_35", level);
    on->addTouchEventListener(std::bind_front(&MapScene::touchHouseEvent, this));
    UIButtonHelper::sharedUIButtonHelper()->createSoundableBtn(on);

    auto* off = button.find<ui::Button>(boss ? "bossbuttonoff" : "guankabuttonoff");
    off->setVisible(!open);
    off->setTouchEnabled(false);
    off->setTextOf("num5", level);

    // The stars of the level just fought stay dark until the entry pops them.
    const bool freshlyFought = level == profile.getCurCustomTag() && level < profile.getCustomTag();
    const PveConfig* record = PveConfig::getByTag(level);
    // With the newest level at 12 and level 11 just fought, level 11 starts without lit stars
    // showing through. The newest level itself is left out of this, because playStarAction pops
    // nothing for it.
    showStars(*levelForm(level), open, freshlyFought || !record ? 0 : record->getStar());
}

ui::Layout* MapScene::levelButton(int level) const {
    // An out-of-range level falls back to the nearest end, so 0 gives the first button and the
    // last is given for anything higher.
    return levelButtons_[static_cast<std::size_t>(std::clamp(level, 1, lastLevelId) - 1)];
}

ui::Widget* MapScene::levelForm(int level) const {
    return levelButton(level)->find(rules::isBossLevel(level) ? "bossbutton" : "guankabutton");
}

ui::Widget* MapScene::getBtn(int index) const {
    const int level = index + 1;
    if (!isLevel(level))
        return nullptr;
    return sections_[sectionIndexOf(level)]->find("mapPanel")->find(fmt::format("Button_{}", level));
}

float MapScene::getLayoutHeight(int level) const {
    // Answering 0 beyond the last level lets initRoadPoint ask for the level after the current one
    // without a check of its own.
    return isLevel(level) ? sectionBottoms_[sectionIndexOf(level)] : 0;
}

Point MapScene::getLevelWorldPosition(int level) const {
    // Converted through the container, so the answer holds only for its present scroll and zoom.
    return mapContainer_->convertToWorldSpace(headPosition(level));
}

std::optional<Point> MapScene::findPoint(std::string_view name, float sectionBottom) const {
    // Searches all sections and takes the first match. The section it was found in is not
    // reported, so the caller must pass the bottom of the right one.
    for (auto* section : sections_) {
        if (const auto* point = section->find("mapPanel")->tryFind(name))
            return toContainer(point->getPosition(), sectionBottom);
    }
    return std::nullopt;
}

Point MapScene::toContainer(Point inSection, float sectionBottom) const {
    // The first section's panel width stands for all of them when centring, so the sections must
    // share one width, and at least one must be loaded.
    const float width = sections_.front()->find("mapPanel")->getContentSize().width * sectionScale();
    return inSection * sectionScale() + Point{(Global::designVisibleSize().width - width) / 2, sectionBottom};
}

Point MapScene::headPosition(int level) const {
    const auto index = static_cast<std::size_t>(std::clamp(level, 1, lastLevelId) - 1);
    // At a section scale of 0.8 the marker stands 44 to the right of the button's corner and 40
    // above it.
    return levelAnchors_[index] + levelButtonSize.centre() * sectionScale();
}

} // namespace tilewander
