/*
 * Shows how many pieces of a pet the player holds against the number its stage calls for. init
 * works out the target percentage and showCard plays the entrance of the card; only when that has
 * ended does raiseBar start to tick the bar up from zero. The timer stops itself at the target,
 * which is the one piece of state the steps share.
 */
#include "Scenes/Popup/GetNewPiecesLayer.h"

#include "Core/Lang.h"
#include "Core/UserData.h"
#include "Widgets/Displays.h"
#include "Widgets/Effect.h"
#include "config/PetConfig.h"
#include "config/PropConfig.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LoadingBar.h"

namespace tilewander {
namespace {

constexpr std::string_view cardFile = "huodetixing.ExportJson";
constexpr Point cardPlace{320, 510};
constexpr Point piecePlace{256, 408};
constexpr float pieceScale = 0.8f;
constexpr int cardZ = 2;
constexpr int pieceZ = 5;
// Five points every tenth of a second fill a whole bar in 20 ticks, or about two seconds.
constexpr int barStep = 5;
constexpr float barInterval = 0.1f;

void showInBone(Armature& armature, std::string_view bone, std::string_view picture) {
    // An armature that lacks the bone is left as it is.
    if (Bone* found = armature.getBone(bone)) {
        found->setDisplay(Sprite::createWithSpriteFrameName(picture));
        found->showDisplay(0);
    }
}

} // namespace

GetNewPiecesLayer* GetNewPiecesLayer::create(std::string_view layoutFile, int petTag) {
    auto* layer = make<GetNewPiecesLayer>();
    layer->init(layoutFile, petTag);
    return layer;
}

GetNewPiecesLayer::~GetNewPiecesLayer() {
    ArmatureCache::instance().removeFile(cardFile);
}

bool GetNewPiecesLayer::init(std::string_view layoutFile, int petTag) {
    // Must come before showCard, which makes two effects from this file; the destructor drops it
    // again.
    ArmatureCache::instance().addFile("huodetixing0.png", "huodetixing0.plist", cardFile);
    initPopup(layoutFile);
    const PetConfig* pet = PetConfig::getByTag(petTag);
    if (!pet) {
        log::info("jni/../../Classes/Scenes/Popup/GetNewPiecesLayer: {}",
                  Lang::format("Can not find the pet config by tag:%d", petTag));
        return false;
    }
    auto& layout = *getLayout();
    popStageStars(layout, "star5_%d", pet->getPetStage());
    layout.find<ui::LoadingBar>("progBar")->setPercent(0);
    const int held = PropConfig::countOf(pet->pieceId);
    const int needed = UserData::getUpStage(pet->getPetStage());
    layout.setTextOf("haveGreen", held);
    layout.setTextOf("totalGreen", needed);
    // Whole-number division rounds down: 7 of 20 gives 35, and 30 of 20 gives 150, cut to 100. A
    // need of zero counts as full and keeps the division from being reached.
    targetPercent = needed > 0 ? std::min(held * 100 / needed, 100) : 100;
    const PropConfig* piece = PropConfig::getByTag(pet->pieceId);
    // Without an entry for the piece, the pet's tag stands in as the picture's number.
    showCard(piece ? piece->res : petTag);
    return true;
}

/// Where a point of the page falls in the layout once the popup has opened: the card and the piece lie in
/// the layout, over its frame, and grow in with it.
Point GetNewPiecesLayer::inLayout(Point onPage) const {
    // With the container at (320, 480) and a target scale of 0.5, the page point (320, 510) lies
    // (0, 30) from the middle, which becomes (0, 60) in the layout's own units.
    const Point fromMiddle = (onPage - getContainer()->getPosition()) / getTargetScale();
    return getLayout()->getContentSize().centre() + fromMiddle;
}

void GetNewPiecesLayer::showCard(int pieceRes) {
    auto& layout = *getLayout();
    Armature* card = Effect("huodetixing", layout, cardZ).at(inLayout(cardPlace)).get();
    showInBone(*card, "anyejingling", Lang::format("piecesIcon_%d.png", pieceRes));
    Effect(*card).play("chuxian").then([this, card] {
        card->play("daiji");
        schedule(&GetNewPiecesLayer::raiseBar, barInterval);
    });

    // The layout's scale multiplies that of the piece, so it is divided out beforehand: at a
    // target scale of 0.5 the piece gets 1.6 and ends up at 0.8 on the page.
    Armature* piece = Effect("huodetixing", layout, pieceZ)
                          .at(inLayout(piecePlace))
                          .scale(pieceScale / getTargetScale())
                          .get();
    showInBone(*piece, "suipian", Lang::format("img_%d.png", pieceRes));
    piece->play("suipianchuxian");
}

void GetNewPiecesLayer::raiseBar() {
    auto* bar = getLayout()->find<ui::LoadingBar>("progBar");
    // The last step is cut short to land on the target: for 33 the bar goes 5, 10 and so on to 30,
    // then 33. A target of 0 ends at the first tick.
    bar->setPercent(std::min(bar->getPercent() + barStep, targetPercent));
    if (bar->getPercent() >= targetPercent)
        unschedule(&GetNewPiecesLayer::raiseBar);
}

} // namespace tilewander
