/*
 * Fills a banner with one row of words, icons and counts. The kind given at creation picks the
 * source: the three goal kinds look up their table by the node's tag, while the pet piece kind
 * reads the current gain from RewardItemModel. The tag must therefore be set before initData, and
 * the frame's width is final only after it. An id without a table entry leaves the frame empty at
 * its first width.
 */
#include "Scenes/TopTipNode.h"

#include "Core/Lang.h"
#include "Core/RewardItemModel.h"
#include "Rules/Items.h"
#include "Widgets/Pictures.h"
#include "Widgets/Placing.h"
#include "config/HonorConfig.h"
#include "config/MainTaskConfig.h"
#include "config/PetConfig.h"
#include "config/PropConfig.h"
#include "config/TaskConfig.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/ProgressBar.h"
#include "engine/text/Label.h"

#include <algorithm>

namespace tilewander {
namespace {

constexpr Color green{186, 238, 20};
constexpr Color red{236, 41, 9};
constexpr float bodySize = 25;
constexpr float countSize = 20;
constexpr float padding = 20;
constexpr std::size_t maxRewards = 3;

Node* text(std::string_view words, Color color, float size = bodySize) {
    auto* label = Label::create(words, "Helvetica-Bold", size);
    label->setColor(color);
    if (color == red) // It would sink into the dark frame.
        label->setOutline({255, 241, 207}, 2);
    return label;
}

Node* icon(ItemId item, float scale) {
    auto* sprite = Sprite::create(itemPicture(item));
    sprite->setScale(scale);
    return sprite;
}

void place(Node& frame, Node* piece, float x, int z) {
    // Anchors a piece by its left middle, so x is its left edge and pieces of different heights
    // share one centre line.
    addPlaced(frame, piece, {{x, frame.getContentSize().height / 2}, {0, 0.5f}, z});
}

/// Lays the pieces side by side and makes the frame as wide as they need.
void fill(Node& frame, const std::vector<Node*>& pieces) {
    float x = padding;
    for (Node* piece : pieces) {
        place(frame, piece, x, 0);
        // The bounding box counts the scale, so a shrunken icon takes only the width it is drawn
        // with.
        x += piece->getBoundingBox().size.width;
    }
    // Positions count from the frame's left edge, so widening it last moves nothing. Pieces 100
    // and 50 wide start at 20 and 120, and the frame becomes 190 wide.
    frame.setContentSize({x + padding, frame.getContentSize().height});
}

void fillWithGoal(Node& frame, const std::string& name, std::string_view gained,
                  std::vector<ObjectItem> rewards) {
    // Empty rewards go before the cut to three, so they take no place from real ones. The list is
    // passed by value because it is trimmed here.
    std::erase_if(rewards, [](ObjectItem reward) { return reward.count <= 0; });
    // The minimum lets the list shrink but never grow, as growing would add blank rewards.
    rewards.resize(std::min(rewards.size(), maxRewards));

    std::vector pieces{text("完成", green), text(name, red), text(gained, green)};
    for (const ObjectItem reward : rewards) {
        pieces.push_back(icon(reward.id, 0.4f));
        pieces.push_back(text(Lang::format("x%d", reward.count), green, countSize));
    }
    fill(frame, pieces);
}

/// The pieces that unlock the pet or raise its stage; 0 when it needs no more.
int getMaxPieceNum(int petId) {
    const auto* pet = PetConfig::getByTag(petId);
    // A true lock status asks for one stage further: at stage 2 it looks up 3, otherwise 2. An
    // unknown pet also gives 0.
    return pet ? rules::piecesToUnlock(pet->getPetStage() + (pet->getPetLockStatus() ? 1 : 0)) : 0;
}

Node* createPieceBar(int owned, int needed) {
    auto* track = Sprite::create("zhuzhuangtiaodi.png");
    // The bar is a child of the track, so it is narrowed along with it.
    track->setScaleX(0.4f);
    auto* bar = ProgressBar::create("zhuzhuangtiao.png");
    // 3 of 12 gives 25 percent. Testing for enough first caps the bar at 100 and keeps a need of 0
    // out of the division.
    bar->setPercentage(owned >= needed ? 100.f
                                       : 100.f * static_cast<float>(owned) / static_cast<float>(needed));
    place(*track, bar, 0, 0);
    return track;
}

} // namespace

TopTipNode::TopTipNode(Kind kind)
    : kind_(kind), frame_(NineSlice::create("tishikuang.png", {{20, 20}, {22, 22}})) {
    addChild(frame_);
}

// Meant to run once per node: each call adds its pieces to the frame without removing earlier
// ones.
void TopTipNode::initData() {
    switch (kind_) {
    case Kind::PetPieces: petPieceData(); break;
    case Kind::MainTask: mainTaskData(); break;
    case Kind::SideTask: taskData(); break;
    case Kind::Honor: honorData(); break;
    }
}

void TopTipNode::petPieceData() {
    const auto& gain = *RewardItemModel::getInstance();
    const auto* piece = PropConfig::getByTag(gain.pieceId);
    if (!piece)
        return;
    // The banner is asked for before the gain is stored.
    const int owned = piece->getItemNum() + gain.pieceCount;
    const int needed = getMaxPieceNum(petOfPiece(gain.pieceId));

    Node* bar = createPieceBar(owned, needed);
    // The bar goes last in the row, and only after this call is its position known for the picture
    // and count below.
    fill(*frame_, {text(Lang::format("获得%d个", gain.pieceCount), green),
                   text(Lang::format("%s,", piece->name), red), text("收集进度：", green), bar});

    Node* picture = icon(gain.pieceId, 0.3f);
    // Picture and count are placed over the bar, outside fill, so they do not widen the frame.
    place(*frame_, picture, bar->getPosition().x, 2);
    auto* count = Label::create(Lang::format("%d/%d", owned, needed), "Helvetica-Bold", countSize);
    count->setOutline({31, 22, 80}, 2);
    place(*frame_, count, picture->getBoundingBox().right() + padding, 2);
}

void TopTipNode::mainTaskData() {
    if (const auto* task = MainTaskConfig::getByTag(getTag())) {
        // The order decides what is dropped beyond three: with all four counts above 0, the second
        // item reward is left out.
        fillWithGoal(*frame_, task->name, "任务，获得",
                     {{ItemId::Coin, task->coinNum},
                      {ItemId::Diamond, task->diamondNum},
                      {task->reward1, task->reward1Num},
                      {task->reward2, task->reward2Num}});
    }
}

void TopTipNode::taskData() {
    if (const auto* task = TaskConfig::getByTag(getTag()))
        fillWithGoal(*frame_, task->name, "任务，获得",
                     {{ItemId::Power, task->powerNum}, {ItemId::Coin, task->coinNum}});
}

void TopTipNode::honorData() {
    if (const auto* honor = HonorConfig::getByTag(getTag())) {
        // The item comes last, so it is shown only if coins, power or diamonds are missing from
        // the reward.
        fillWithGoal(*frame_, honor->name, "荣誉，获得",
                     {{ItemId::Coin, honor->moneyReward},
                      {ItemId::Power, honor->energyReward},
                      {ItemId::Diamond, honor->diamondReward},
                      {honor->itemRewardId, honor->itemRewardNumber}});
    }
}

} // namespace tilewander
