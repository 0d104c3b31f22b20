// What the level map does when it is entered, the player's marker, and the opening of a level.
#include "Scenes/MapScene.h"

#include "Core/Event.h"
#include "Core/Global.h"
#include "Core/MusicEngine.h"
#include "Core/UserData.h"
#include "Guidance/GuidanceHelper.h"
#include "Scenes/CustomDataLayer.h"
#include "Widgets/Effect.h"
#include "Widgets/Layering.h"
#include "Widgets/Placing.h"
#include "config/PveConfig.h"
#include "engine/action/Actions.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

namespace tilewander {
namespace {

constexpr float entryDelay = 0.8f;
constexpr float entryZoom = 1.2f;
constexpr float headScale = 0.8f;
// These two are limits on the point names tried, not numbers of points a road must have.
constexpr int mostRoadPoints = 10;
constexpr int mostRoadPointsInNextSection = 5;

/// The tutorial's steps that point at the main task, which a level's popup would hide.
constexpr std::array mainTaskSteps{37, 41, 56, 64, 72, 87};
/// Its steps that are on show already when a level opens, and those of them which that completes.
constexpr std::array stepsOnShow{39, 44, 58, 65, 73, 88};
// Each step here must also be in stepsOnShow: past level 1, openBeginLayer looks at this list only
// after finding the step in that one.
constexpr std::array stepsCompletedByOpening{58, 73, 88};
constexpr int attackTypeLevel = 21;
constexpr int attackTypeGuideline = 11;
constexpr int secondPetGuideline = 10;

UserData& profile() {
    return *UserData::getInstance();
}

GuidanceHelper& guidance() {
    return *GuidanceHelper::sharedGuidanceHelper();
}

bool stepIsOneOf(std::span<const int> steps) {
    return std::ranges::find(steps, guidance().getCurrGuidanceId()) != steps.end();
}

} // namespace

// The marker starts at the back tag, the level it last stood on, which may lie behind the newest
// one until jump has carried it there. It gets no selector yet; armHeadButton adds that when the
// entry has run its course.
void MapScene::initHeadNode() {
    constexpr Point faceInPin{0, 28};
    headNode_ =
        addPlaced(*mapContainer_, Node::create(), {.at = headPosition(profile().getBackTag()), .z = markerZ});
    headNode_->setScale(headScale);

    auto* pin = Sprite::create("head_bg.png");
    headButton_ = UnitButton::createWithSprite(pin);
    headButton_->setZoomTouch(false);
    // Beneath the top bar the marker must leave the bar's buttons their touches.
    headButton_->setTouchPriority(touchPriority::mapSections);
    // Lifted by half its height, so the pin's foot rests on the node's origin, the point
    // headStandBy rocks and stretches it about.
    headButton_->setPosition({0, pin->getContentSize().height / 2});
    headNode_->addChild(headButton_);
    addPicture(*headButton_, fmt::format("pet_icon{}.png", profile().getCurPetTag()),
               {.at = faceInPin, .z = 1})
        ->setScale(0.85f);
    headStandBy();
}

// Collects the road in walking order. From level 10 with three points found, the names tried are
// 10_1 to 10_10 in its own section, then 10_3_1 to 10_3_5 in the section of level 11.
void MapScene::initRoadPoint() {
    const int from = profile().getBackTag();
    for (int i = 1; i <= mostRoadPoints; ++i) {
        if (const auto point = findPoint(fmt::format("{}_{}", from, i), getLayoutHeight(from)))
            roadPoints_.push_back(*point);
    }
    // Taken before the second loop adds to the list, because the number is part of the names that
    // loop looks up.
    const std::size_t found = roadPoints_.size();
    for (int i = 1; i <= mostRoadPointsInNextSection; ++i) {
        if (const auto point = findPoint(fmt::format("{}_{}_{}", from, found, i), getLayoutHeight(from + 1)))
            roadPoints_.push_back(*point);
    }
    // The road ends at the newest level, so it has at least one point and jump can read the first
    // without a check.
    roadPoints_.push_back(headPosition(profile().getCustomTag()));
}

void MapScene::headStandBy() {
    const auto rock = [](float degrees) { return bounceIn(rotateBy(0.5f, degrees)); };
    const auto stretch = [](float height) { return bounceInOut(scaleTo(0.5f, headScale, height)); };
    headNode_->stopAllActions();
    // The turns of 15, -15, -15 and 15 degrees add up to zero, so the marker is upright again
    // after each round and does not drift. A round takes six half seconds and a pause of two, five
    // seconds in all.
    headNode_->runAction(repeatForever(
        sequence(rock(15), rock(-15), rock(-15), rock(15), stretch(0.9f), stretch(headScale), delay(2))));
}

void MapScene::armHeadButton() {
    headButton_->setSelector(this, &MapScene::headNodeSelector);
}

void MapScene::headNodeSelector() {
    openBeginLayer(profile().getCustomTag());
}

void MapScene::addCover() {
    // A tutorial's cover may be there already from onEnter; zoomIn then shares it instead of
    // laying a second one on top.
    if (sceneCover_)
        return;
    sceneCover_ = SceneCover::create(touchPriority::page, 0);
    addChild(sceneCover_, zOrder::tip);
}

void MapScene::liftCover() {
    // The member is emptied before the cover goes, and a call without a cover does nothing, so
    // several paths may lift it.
    if (SceneCover* cover = std::exchange(sceneCover_, nullptr))
        cover->removeFromParent();
}

// Chooses one of three entries. A level fought below the newest one, say 11 of 12, takes the star
// path even when the advice flag is set; otherwise that flag opens the newest level, and a plain
// visit zooms in.
void MapScene::enterMapAction() {
    const bool fromBattle = profile().getGameToMap() && !profile().getOpenBeginLayer();
    if (fromBattle || profile().getCurCustomTag() < profile().getCustomTag())
        scheduleOnce(&MapScene::playStarAction, entryDelay);
    else if (profile().getOpenBeginLayer())
        loseOpenRecommend();
    else
        zoomIn();
}

void MapScene::zoomIn() {
    addCover();
    introRestPos_ = mapContainer_->getPosition();
    // The container grows from its corner; this shift keeps the middle of the screen in place.
    const Point middle = Global::toIns()->designCenter() - introRestPos_;
    mapContainer_->setScale(entryZoom);
    // A screen middle 320 from the container's corner would move to 384 at zoom 1.2; shifting back
    // by 320 * 0.2 = 64 keeps it at 320.
    mapContainer_->setPosition(introRestPos_ - middle * (entryZoom - 1));
    scheduleOnce(&MapScene::zoomOut, entryDelay);
    markNewestLevel();
}

void MapScene::zoomOut() {
    // Scale and position run for the same 0.8 seconds and end at the saved rest position. With the
    // waits, the cover goes and the marker is armed about 2.1 seconds after zoomIn.
    mapContainer_->runAction(sequence(delay(0.5f),
                                      bounceOut(together(scaleTo(0.8f, 1), moveTo(0.8f, introRestPos_))),
                                      call([this] { removeCover(); })));
}

void MapScene::removeCover() {
    liftCover();
    if (profile().getCustomTag() == 1 || guidance().getIsRestore())
        guidance().checkGuidancePoint(0, this);
    armHeadButton();
}

void MapScene::loseOpenRecommend() {
    // Opens the newest level, not the one fought. Clearing the flag afterwards limits the advice
    // to this one opening.
    openBeginLayer(profile().getCustomTag());
    profile().setOpenBeginLayer(false);
    armHeadButton();
}

void MapScene::markNewestLevel() {
    ui::Layout& button = *levelButton(profile().getCustomTag());
    Effect("next", button, -1).at(button.getContentSize().centre()).play("daijiguanka");
}

void MapScene::playStarAction() {
    const int level = profile().getCurCustomTag();
    if (level >= profile().getCustomTag()) {
        jumpAction();
        return;
    }
    const PveConfig* record = PveConfig::getByTag(level);
    // A level's form has three stars, so a higher record is cut to three. With none earned the
    // loop below does not run, and the entry goes straight on to its end.
    const int earned = record ? std::min(record->getStar(), 3) : 0;
    if (earned <= 0)
        endStarAction();

    for (int star = 1; star <= earned; ++star) {
        ui::Widget& form = *levelForm(level);
        form.find(fmt::format("star{}off", star))->runAction(sequence(delay(0.5f), hide()));
        // The stars start 0.1 seconds apart, the third finishing after 1.2 seconds. Only the last
        // one calls endStarAction, so the marker sets off once.
        form.find(fmt::format("star{}on", star))
            ->runAction(sequence(delay(0.1f * static_cast<float>(star - 1)),
                                 elasticIn(scaleTo(0.5f, 2), 0.1f), elasticOut(scaleTo(0.5f, 1), 0.1f),
                                 call([this, last = star == earned] {
                                     if (last)
                                         endStarAction();
                                 })));
    }
}

void MapScene::endStarAction() {
    jumpAction();
    // A marker on its way counts the fight as shown only once it has landed: a map left before that sets it
    // off again on the next entry, as a relaunch does.
    if (!checkIsToJump())
        profile().setCurCustomTag(profile().getCustomTag());
}

bool MapScene::checkIsToJump() {
    // The back tag catches up only in playNextParticle, so this stays true for the whole walk.
    return profile().getBackTag() < profile().getCustomTag();
}

void MapScene::jumpAction() {
    if (checkIsToJump()) {
        jumpCount_ = 1;
        jump();
        return;
    }
    markNewestLevel();
    armHeadButton();
    // No level opens by itself on this path, so nothing else would lift a waiting tutorial's cover.
    if (sceneCover_) {
        liftCover();
        guidance().checkGuidancePoint(0, this);
    }
}

void MapScene::jump() {
    // Standing by may be cut short in the middle of a tilt or stretch, so the first hop puts the
    // marker upright and at its normal scale.
    if (roadIndex_ == 0) {
        headNode_->stopAllActions();
        headNode_->setScale(headScale);
        headNode_->setRotation(0);
    }
    // The two halves last as long as the hop, 0.5 seconds together, so the marker is stretched on
    // the way up and lands flattened.
    auto squash = sequence(scaleTo(0.25f, headScale, 1), scaleTo(0.25f, headScale, 0.6f));
    headNode_->runAction(sequence(together(jumpTo(0.5f, roadPoints_[roadIndex_], 30, 1), std::move(squash)),
                                  call([this] { jumpToNext(); })));
}

void MapScene::jumpToNext() {
    playSound(jumpCount_++ % 2 == 1 ? "MOVE1" : "MOVE2");
    // Each landing starts the next hop until the last point is reached: three road points and the
    // level itself make four hops, two seconds in all.
    if (roadIndex_ + 1 < roadPoints_.size()) {
        ++roadIndex_;
        jump();
        return;
    }
    scheduleOnce(&MapScene::playNextParticle, 0.2f);
    headNode_->runAction(sequence(scaleTo(0.2f, headScale), delay(0.5f), call([this] { headStandBy(); })));
}

void MapScene::playNextParticle() {
    // With both tags at the newest level, checkIsToJump turns false and the next entry finds no
    // walk left to show.
    profile().setBackTag(profile().getCustomTag());
    profile().setCurCustomTag(profile().getCustomTag());
    playSound("NEWMAP");
    Effect("next", *mapContainer_, burstZ)
        .at(headPosition(profile().getCustomTag()))
        .playOut("xiayiguan")
        .speed(0.5f)
        .then([this] { nextCustomEvent(); });
}

void MapScene::nextCustomEvent() {
    markNewestLevel();
    // The player may have opened a level while the marker was on its way.
    if (!getChildByTag(PopupTag::levelBegin) || sceneCover_)
        openBeginLayer(profile().getCustomTag());
    armHeadButton();
}

void MapScene::openBeginLayer(int level) {
    // During a main task step no popup is made, but the guidance below still runs.
    if (!stepIsOneOf(mainTaskSteps)) {
        auto* popup = CustomDataLayer::create();
        popup->setCustomTag(level);
        popup->initPopup("begin.json");
        addChild(popup, zOrder::popup, PopupTag::levelBegin);
        liftCover();
    }

    // The guidance goes by the newest level, not by the one being opened, so replaying an early
    // level can advance it too.
    const int newest = profile().getCustomTag();
    if (newest < 2 || stepIsOneOf(stepsOnShow)) {
        if (newest == 1 || stepIsOneOf(stepsCompletedByOpening))
            Event::post(Event::doTouchAction);
    } else if (newest == attackTypeLevel && guidance().checkFinishedGuidancePoint(secondPetGuideline)) {
        guidance().checkGuidancePoint(attackTypeGuideline, this);
        liftCover();
    } else {
        guidance().checkGuidancePoint(0, this);
        // Does nothing if the popup has lifted the cover already; it matters when a main task step
        // kept the popup away.
        liftCover();
    }
}

} // namespace tilewander
