/*
 * Plays the level-up celebration: the pet's armature moves while four timed rows each play an
 * armature whose bones carry a stat before and after. The constructor loads the armatures,
 * initPopup hides the layout's row panels and schedules playRow for each, and the end of the last
 * row lets a tap on the cover close the popup. The levels given to initData are read only as a row
 * plays, so they must be set before the first row starts. Closing posts the events that other
 * screens wait for.
 */
#include "Scenes/Popup/PetUpgradeLayer.h"

#include "Core/Event.h"
#include "Core/Lang.h"
#include "Core/MusicEngine.h"
#include "Core/UserData.h"
#include "Rules/PetGrowth.h"
#include "Widgets/Displays.h"
#include "Widgets/Effect.h"
#include "Widgets/PetArmatures.h"
#include "config/PetConfig.h"
#include "engine/action/Actions.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <algorithm>

namespace tilewander {
namespace {

constexpr std::string_view rowArmature = "jinglingshenji";
constexpr std::string_view rowFile = "jinglingshenji.ExportJson";
constexpr std::string_view rowMovement = "jinglingshengji";
constexpr int petZ = 100;
constexpr float levelIconScale = 0.75f;
constexpr float valueFontSize = 28;
constexpr float nextValueShift = 40;
/// Between a row's word and its arrow: four digits, and a fifth when shrunk.
constexpr float nowValueWidth = 64;
constexpr Color nextValueColor{161, 253, 241, 255};

struct RowLook {
    const char* panel;
    const char* icon;
    const char* word; ///< Empty for the level row.
    float start;      ///< Seconds after the popup opens.
};

// The order is that of Row and of the cases in statAt, since one index serves all three. The rows
// start 0.3 seconds apart.
constexpr std::array<RowLook, 4> rowLooks{{
    {"level_panel", "dengjitubiao.png", "", 0.5f},
    {"hp_panel", "shengming.png", "life_word.png", 0.8f},
    {"attack_panel", "gongji.png", "attack_word.png", 1.1f},
    {"defence_panel", "wulifangyu.png", "defence_word.png", 1.4f},
}};

/// The row's stat at `level`, all else about the pet being as it is.
int statAt(const PetConfig& pet, int row, int level) {
    switch (row) {
    case 0: return level;
    case 1: return pet.getPetHpByLevel(level);
    case 2: return pet.getPetAttackByLevel(level);
    default: return pet.getPetDefenceByLevel(level);
    }
}

// A bone that the armature lacks is passed over, and its display is not shown.
void dressBone(Armature& armature, std::string_view bone, Node* display) {
    if (Bone* found = armature.getBone(bone)) {
        found->setDisplay(display);
        found->showDisplay(0);
    }
}

} // namespace

PetUpgradeLayer::PetUpgradeLayer() {
    // The id is kept for the popup's whole life, so the destructor unloads the same pet's armature
    // even if the current pet has changed meanwhile.
    petId_ = UserData::getInstance()->getCurPetTag();
    petArmature_ = loadPetArmature(petId_);
    engine::ArmatureCache::instance().addFile("jinglingshenji0.png", "jinglingshenji0.plist", rowFile);
    // Only once the last row has risen may a tap on the cover close it.
    setCloseOnCoverTouch(false);
}

PetUpgradeLayer::~PetUpgradeLayer() {
    engine::ArmatureCache::instance().removeFile(rowFile);
    unloadPetArmature(petId_);
}

void PetUpgradeLayer::initData(int levelsGained) {
    levelsGained_ = levelsGained;
    // The popup now shows the gain, so the profile no longer carries it for another screen.
    UserData::getInstance()->setDeltaLevel(0);
}

void PetUpgradeLayer::initPopup(std::string_view layoutFile) {
    PopupBaseLayer::initPopup(layoutFile);
    auto& layout = *getLayout();
    scrollLayer_ = layout.find("scrollLayer");
    for (int row = 0; row < rowCount; ++row) {
        rowPanels_[row] = layout.find(rowLooks[row].panel);
        // The panels stay hidden and serve only as markers: playRow reads their places and the
        // level panel's width.
        rowPanels_[row]->setVisible(false);
    }

    auto& stage = *layout.find("upgrade_panel");
    const auto& marker = *layout.find("Image_3");
    // Puts the pet to the left of the marker and 10 units above it. A marker 200 wide at (300,
    // 400) gives 300 - 150 = 150 and 400 + 10 = 410.
    const Point petPlace = marker.getPosition() - Point{marker.getContentSize().width - 50, -10};
    Effect(petArmature_, stage, petZ).at(petPlace).mirrored().play("daiji");

    for (int row = 0; row < rowCount; ++row)
        runAction(
            sequence(delay(rowLooks[row].start), call([this, row] { playRow(static_cast<Row>(row)); })));
    playSound("LEVEL_UP");
}

void PetUpgradeLayer::playRow(Row row) {
    // Each row is moved right by a fifth of the level panel's width, whichever row it is, so all
    // four get the same shift: 60 units for a panel 300 wide.
    const Point place =
        rowPanels_[row]->getPosition() + Point{rowPanels_[LevelRow]->getContentSize().width / 5, 0};
    Effect effect(rowArmature, *scrollLayer_);
    effect.at(place).playOnce(rowMovement);
    rowArmatures_[row] = effect.get();
    showRowValues(*effect.get(), row);
    if (row != DefenceRow)
        return;
    // Posted after the last row's values are drawn, so that no row reads the pet after listeners
    // have acted on the event.
    Event::post(Event::refreshLevelInGame);
    // Held weakly, because the popup may be gone by the time the movement ends.
    effect.then([self = Weak<PetUpgradeLayer>(this)] {
        if (auto* alive = self.get())
            alive->setCloseOnCoverTouch(true);
    });
}

// Takes the pet's stored level as the one before the gain and adds levelsGained_ for the one
// after. Without a record for the pet, the row keeps its icon and word but gets no figures.
void PetUpgradeLayer::showRowValues(Armature& armature, Row row) {
    const RowLook& look = rowLooks[row];
    auto* icon = Sprite::create(look.icon);
    if (row == LevelRow)
        icon->setScale(levelIconScale);
    dressBone(armature, "icon", icon);
    if (*look.word)
        dressBone(armature, "leverWord", Sprite::create(look.word));

    const auto* pet = PetConfig::getByTag(petId_);
    if (!pet)
        return;
    const int level = pet->getPetLevel();
    auto* now = Label::create(std::to_string(statAt(*pet, row, level)), "Helvetica-Bold", valueFontSize);
    now->setAnchorPoint({0.1f, 0.5f});
    fitWidth(*now, nowValueWidth);
    // The figure takes on the bone's own colour, so the armature decides how the present value
    // looks.
    if (Bone* bone = armature.getBone("curLevel"))
        now->setColor(bone->getColor());
    dressBone(armature, "curLevel", now);

    // Capped at the highest level: were that 100, a pet at 98 with 5 levels gained would show 100,
    // and its stats those of level 100.
    const int levelAfter = std::min(level + levelsGained_, rules::maxPetLevel);
    auto* after =
        Label::create(std::to_string(statAt(*pet, row, levelAfter)), "Helvetica-Bold", valueFontSize);
    after->setAnchorPoint({0, 0.5f});
    after->setPositionX(-nextValueShift);
    after->setColor(nextValueColor);
    dressBone(armature, "nextLevel", after);
}

void PetUpgradeLayer::closePropLayer(Node* sender, ui::TouchEvent type) {
    const bool wasClosing = isClosing();
    PopupBaseLayer::closePropLayer(sender, type);
    // The result screen and the delta go once, with the popup's one close.
    if (wasClosing || !isClosing())
        return;
    Event::post(Event::closeGameResultLayer);
    Event::post(Event::resetPetDeltaLevel);
}

void PetUpgradeLayer::sceneCoverSelector(Node* cover) {
    // The state is compared before and after the base class acts, so a second tap during the
    // closing posts nothing more.
    const bool wasClosing = isClosing();
    PopupBaseLayer::sceneCoverSelector(cover);
    // A tap before the last row has risen leaves the popup open, and the battle waiting for it.
    if (!wasClosing && isClosing() && UserData::getInstance()->getPageTag() == PageTag::Battle)
        Event::post(Event::closePetUpgrade);
}

} // namespace tilewander
