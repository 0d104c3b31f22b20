// The water around the level map, with its fish and gulls.
#include "Scenes/MapScene.h"

#include "Core/Global.h"
#include "Widgets/Effect.h"
#include "Widgets/Placing.h"
#include "engine/action/Actions.h"
#include "engine/base/Chance.h"
#include "engine/scene/SpriteBatch.h"

#include <fmt/core.h>

namespace tilewander {
namespace {

constexpr auto seaLife = "guankadonghua";
constexpr int tilesPerRow = 4;
constexpr float tileRowHeight = 480;
// One row lies below the container's origin, one makes up for the truncated division, and one is
// left over. A map of 3000 gets 6 + 3 = 9 rows.
constexpr int spareTileRows = 3;
constexpr float driftPerTick = 4;
constexpr int shadowRows = 15;
constexpr int shadowZ = 2;
constexpr int fishPointsPerSection = 10;
constexpr float gullSpacing = 90;
constexpr float distantGullScale = 0.15f;

/// In a zigzag line or a diamond.
Point gullPlace(int index, bool diamond, float halfWidth) {
    // The zigzag climbs 90 per gull and swaps sides: with a half width of 40, the first sits at
    // {40, 0} and the second at {-40, 90}.
    if (!diamond)
        return {index % 2 == 0 ? halfWidth : -halfWidth, gullSpacing * static_cast<float>(index)};
    const std::array<Point, 4> corners{
        {{0, 0}, {-halfWidth, -gullSpacing}, {halfWidth, -gullSpacing}, {0, -2 * gullSpacing}}};
    // The diamond has four places, so a flock must not exceed four gulls: at() throws beyond that.
    return corners.at(static_cast<std::size_t>(index));
}

void flyAway(Node& gulls, Point start, float heading, ActionPtr flight) {
    gulls.setPosition(start);
    gulls.setRotation(heading);
    // Built before the flight is moved into the sequence, because its duration is read from it.
    // The flock shrinks for just as long as it flies, then removes itself, so flocks don't pile up
    // in the container.
    auto recede = scaleTo(flight->duration(), distantGullScale);
    gulls.runAction(sequence(together(std::move(flight), std::move(recede)), removeSelf()));
}

} // namespace

void MapScene::startSea() {
    // The water has to exist before the two refresh methods are scheduled, since they walk the
    // children of flowBatch_.
    addFlow();
    addFlowShadow();
    schedule(&MapScene::refreshFlowPosX, 0.1f);
    schedule(&MapScene::refreshFlowPosY, 0.01f);
    resetFishesPos();
    scheduleOnce(&MapScene::addJumpFish1, 1);
    scheduleOnce(&MapScene::addJumpFish2, 3);
    schedule(&MapScene::addJumpFish, 5);
    addFlySeaGulls();
    schedule(&MapScene::addFlySeaGulls, 10);
}

void MapScene::addFlow() {
    flowBatch_ = SpriteBatch::create("flow.png");
    mapContainer_->addChild(flowBatch_, waterZ);
    const int rows = static_cast<int>(mapHeight_ / tileRowHeight) + spareTileRows;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < tilesPerRow; ++column) {
            Sprite* tile = addPicture(*flowBatch_, "flow.png", {.anchor = {0, 0}, .tag = column});
            const Size size = tile->getContentSize();
            // Row 0 lies one tile below the container's origin, which keeps water in sight when
            // the map is pulled above its upper limit.
            tile->setPosition(
                {size.width * static_cast<float>(column), size.height * static_cast<float>(row - 1)});
            // Neighbouring tiles are mirror images of each other in both directions, so their
            // edges match.
            tile->setFlipY(row % 2 == 0);
            tile->setFlipX(column % 2 == 1);
        }
    }
}

void MapScene::addFlowShadow() {
    auto* batch = SpriteBatch::create("shadow.png");
    batch->setPosition(Global::designOriginPos());
    // Added to the scene and not to the container, so the shadows stay at the screen's edges while
    // the map scrolls.
    addChild(batch, shadowZ);
    for (int row = 0; row < shadowRows; ++row) {
        for (const float side : {0.f, 1.f}) {
            // The side, 0 or 1, serves both as the anchor and as the share of the width, so each
            // shadow lies just inside its edge.
            Sprite* shadow = addPicture(*batch, "shadow.png", {.anchor = {side, 0}});
            shadow->setPosition({side * Global::designVisibleSize().width,
                                 shadow->getContentSize().height * static_cast<float>(row)});
            shadow->setFlipX(side > 0);
        }
    }
}

void MapScene::refreshFlowPosX() {
    const float windowWidth = Global::toIns()->getWinSize().width;
    for (const auto& tile : flowBatch_->getChildren()) {
        const float x = tile->getPosition().x - driftPerTick;
        // The jump is two window widths, which leaves no gap when the four tiles of a row span
        // that much. In a window 640 wide, a tile at -636 drifts to -640 and reappears at 640.
        tile->setPositionX(x <= -windowWidth ? windowWidth : x);
    }
}

void MapScene::refreshFlowPosY() {
    for (const auto& tile : flowBatch_->getChildren())
        tile->setVisible(isInView(tile->getPosition().y, tile->getContentSize().height));
}

void MapScene::resetFishesPos() {
    // Rebuilt from scratch because the points in view change as the map scrolls. The names count
    // sections and spots from 1, and a section may lack some of the ten.
    fishPoints_.clear();
    for (std::size_t index = 0; index < sections_.size(); ++index) {
        for (int i = 1; i <= fishPointsPerSection; ++i) {
            const auto* spot = sections_[index]->tryFind(fmt::format("fish{}_{}", index + 1, i));
            if (!spot)
                continue;
            if (const Point point = toContainer(spot->getPosition(), sectionBottoms_[index]);
                isInView(point.y, 0))
                fishPoints_.push_back(point);
        }
    }
}

void MapScene::addFish() {
    // With no point in view there is nothing to pick from, and no fish jumps.
    if (fishPoints_.empty())
        return;
    const Point point =
        fishPoints_[static_cast<std::size_t>(chance::pick(static_cast<int>(fishPoints_.size())))];
    Effect(seaLife, *mapContainer_, landZ).at(point).playOut(chance::pick(2) == 1 ? "yu2" : "yu1");
}

void MapScene::addJumpFish() {
    // The points are refreshed first, so that the fish jumps where the map stands now; the two
    // follow-ups draw on the same list.
    resetFishesPos();
    addFish();
    scheduleOnce(&MapScene::addJumpFish1, 1);
    scheduleOnce(&MapScene::addJumpFish2, 2);
}

void MapScene::addFlySeaGulls() {
    seaGullsMove(*addSeaGulls());
}

Node* MapScene::addSeaGulls() {
    auto* gulls = Node::create();
    gulls->setScale(0.5f);
    mapContainer_->addChild(gulls, landZ); // over the land, under the level markers
    // Two to four gulls, which is as many as the diamond has places for.
    const int count = chance::pick(3) + 2;
    const bool diamond = chance::pick(2) == 1;
    for (int i = 0; i < count; ++i) {
        Effect gull(seaLife, *gulls);
        gull.play("haiou").scale(1 - static_cast<float>(chance::pick(3)) * 0.1f);
        gull.at(gullPlace(i, diamond, std::trunc(gull.get()->getContentSize().width / 2)));
    }
    return gulls;
}

void MapScene::seaGullsMove(Node& gulls) const {
    constexpr std::array flights{&MapScene::seaMoveLeftUp, &MapScene::seaMoveRightUp,
                                 &MapScene::seaMoveBezzierUp};
    (this->*flights.at(static_cast<std::size_t>(chance::pick(flights.size()))))(gulls);
}

void MapScene::seaMoveLeftUp(Node& gulls) const {
    // The flock is a child of the container, so its start is given in the container's coordinates.
    // With the container at -600 and unscaled, the screen's foot is at 600 and the flock starts at
    // 550, below and right of the view.
    const float bottom = -mapContainer_->getPosition().y;
    flyAway(gulls, {Global::designVisibleSize().width + 50, bottom - 50}, -45, moveBy(5, {-1000, 1000}));
}

void MapScene::seaMoveRightUp(Node& gulls) const {
    const float bottom = -mapContainer_->getPosition().y;
    flyAway(gulls, {-200, bottom + Global::designVisibleSize().height / 2}, 45, moveBy(5, {1000, 1000}));
}

void MapScene::seaMoveBezzierUp(Node& gulls) const {
    const float bottom = -mapContainer_->getPosition().y;
    const Size view = Global::designVisibleSize();
    const Point turn{view.width - 20, bottom + view.height / 2};
    // Curve and turn both last 8 seconds, so the heading swings from 45 to -45 as the flock bends
    // back and leaves above the upper left corner.
    flyAway(gulls, {-150, bottom - 150}, 45,
            together(bezierTo(8, turn, turn, {-150, bottom + view.height + 150}), rotateTo(8, -45)));
}

} // namespace tilewander
