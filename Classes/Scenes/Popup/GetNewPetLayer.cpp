/*
 * Plays the welcome of a new pet on a stage clipped to a panel. buildStage places the host and the
 * pet unseen, and half a second later showEnterAni starts them both. From then on the armatures'
 * own events drive the scene: the end of the host's entrance brings up a speech bubble, while the
 * pet either raises dust as it lands or flies in along a curve. The button leaves the popup in one
 * of two ways, depending on whether it lies over a battle page.
 */
#include "Scenes/Popup/GetNewPetLayer.h"

#include "Core/Event.h"
#include "Core/MusicEngine.h"
#include "Objects/Pet.h"
#include "Scenes/LoadingScene.h"
#include "Scenes/PageBase.h"
#include "Widgets/Displays.h"
#include "Widgets/Effect.h"
#include "Widgets/Speech.h"
#include "Widgets/UIButtonHelper.h"
#include "config/PetConfig.h"
#include "config/StrawManConfig.h"
#include "engine/action/Actions.h"
#include "engine/scene/ShapeNode.h"

namespace tilewander {
namespace {

constexpr std::string_view hostFile = "jiaren.ExportJson";
constexpr std::string_view dustFile = "chuchangpz.ExportJson";
constexpr int stageZ = 99;
constexpr int dustAboveZ = 2;
constexpr int dustBelowZ = -1;
constexpr int welcomeLines = 1;
constexpr float enterDelay = 0.5f;
constexpr float flightTime = 2;
constexpr float bobHeight = 30;
constexpr float bobTime = 0.25f;
constexpr int flightBobs = 4;
/// The pet that flies in rather than landing.
constexpr int flyingPetId = 8;
/// The host stands this far in from the right edge and above the bottom of the window, the pet as high.
constexpr float stageMargin = 20;
/// The pet stands at the left, in from the edge by half the host's width and this much more.
constexpr float petInset = 25;

// The cast yields null for a null node as well as for one that is no page, so both count as not in
// battle.
bool isBattlePage(const Node* node) {
    const auto* page = dynamic_cast<const PageBase*>(node);
    return page && page->getPageTag() == PageTag::Battle;
}

} // namespace

// The armature data has to be in the cache before buildStage and the dust in showEnterAniFrame
// make effects from it, so it is loaded here, ahead of initPopup.
GetNewPetLayer::GetNewPetLayer() {
    auto& cache = ArmatureCache::instance();
    cache.addFile("jiaren0.png", "jiaren0.plist", hostFile);
    loadSpeechBubble();
    cache.addFile("chuchangpz0.png", "chuchangpz0.plist", dustFile);
}

GetNewPetLayer::~GetNewPetLayer() {
    ArmatureCache::instance().removeFile(hostFile);
    ArmatureCache::instance().removeFile(dustFile);
}

void GetNewPetLayer::initPopup(std::string_view layoutFile, int petId) {
    PopupBaseLayer::initPopup(layoutFile);
    // Set before buildStage, which creates the pet from it; the button's event and the choice of
    // entrance read it later.
    petTag = petId;
    auto& layout = *getLayout();
    const PetConfig* pet = PetConfig::getByTag(petId);
    if (pet) {
        layout.setTextOf("name", pet->name);
        showAttackType(layout, pet->attackType);
        showPetStarAni(pet->getPetStage());
    }
    showPetButton = wireButton(layout, "btnShowPet", [this] { touchShowPetEvent(); });
    showPetButton->setTouchEnabled(true);
    buildStage();
    // The stage looks empty during this delay, because buildStage leaves both figures invisible.
    scheduleOnce(&GetNewPetLayer::showEnterAni, enterDelay);
    playSound("NEW_PET");
}

/// The host and the pet walk on in a window cut to the panel.
void GetNewPetLayer::buildStage() {
    petPanel = getLayout()->find("petPanel");
    const Size size = petPanel->getContentSize();
    // The stencil covers the whole panel, so what lies beyond its edges is cut off, such as the
    // flying pet at its start left of x = 0.
    auto* stencil = ShapeNode::create();
    stencil->drawRect({{0, 0}, size}, Color{255, 255, 255});
    auto* clip = ClippingNode::create(stencil);
    clip->setContentSize(size);
    petPanel->addChild(clip, stageZ);
    clipNode = clip;

    Armature* host = Effect("jiaren", *clip).get();
    const Size hostSize = host->getContentSize();
    // In a panel 500 wide, a host of 100 by 200 gets x = 500 - 20 - 50 = 430 and y = 100 + 20 =
    // 120.
    hostPlace = {size.width - stageMargin - hostSize.width / 2, hostSize.height / 2 + stageMargin};
    host->setPosition(hostPlace);
    host->setVisible(false);
    hostArmature = host;

    Pet* pet = Pet::creatwith(petTag);
    // Half a turn about the vertical axis mirrors the pet, so it faces the other way.
    pet->setRotationY(-180);
    const Size petSize = pet->getArmatureSize();
    petPlace = {hostSize.width / 2 + petInset, petSize.height / 2 + stageMargin};
    // The two halves of the pet's height cancel out, so this point is 20 above the panel's bottom
    // for a pet of any size. The dust is placed from here.
    landingPoint = {petPlace.x, petPlace.y - petSize.height / 2};
    pet->setPosition(petPlace);
    pet->setVisible(false);
    clip->addChild(pet, 1);
    newPet = pet;
}

void GetNewPetLayer::showPetStarAni(int stage) {
    popStageStars(*getLayout(), "star5_%d_0", stage);
}

void GetNewPetLayer::touchShowPetEvent() {
    // Over a battle the event is handed to the scene change instead of being posted here, and the
    // method returns without closing the popup itself. Elsewhere the call to close popups goes out
    // ahead of the pet's event, and this layer closes last.
    if (isBattlePage(getParent())) {
        LoadingScene::travel(SceneId::Main, SceneId::Battle)->addPostEvent(Event::getNewPet, petTag);
        return;
    }
    Event::post(Event::triggerClosePopup);
    Event::post(Event::getNewPet, petTag);
    closePopup();
}

void GetNewPetLayer::showEnterAni() {
    // This runs from a timer, and either weak reference may have lapsed by then. Without both
    // figures nothing starts, the speech bubble included.
    if (!hostArmature || !newPet)
        return;
    // Both handlers are set before play, so no event of the entrance can slip past them. Only the
    // Complete event is passed on.
    hostArmature->setMovementHandler(
        [this](Armature& self, MovementEvent event, const std::string& movement) {
            if (event == MovementEvent::Complete)
                showEnterAniEvent(self, movement);
        });
    hostArmature->setFrameHandler([this](Armature&, const std::string& event) { jiaRenFrame(event); });
    hostArmature->play("chuxian");
    hostArmature->setVisible(true);

    newPet->getArmature()->play("chuxian");
    if (petTag == flyingPetId)
        flyIn();
    else
        walkIn();
}

// The curve starts beyond the left edge, heads straight down at first and comes to petPlace from
// the left, with backOut overshooting a little before it settles. The bobbing runs on the armature
// inside the pet, so it adds to the flight instead of fighting it over one position. Four bobs of
// 2 x 0.25 seconds last exactly the 2 seconds of the flight.
void GetNewPetLayer::flyIn() {
    const Size hostSize = hostArmature->getContentSize();
    const Size petSize = newPet->getArmatureSize();
    const Point start{-petSize.width, hostSize.height + petSize.height};
    newPet->setPosition(start);
    newPet->setVisible(true);
    newPet->runAction(sequence(backOut(bezierTo(flightTime, start - Point{0, hostSize.height / 2},
                                                {petPlace.x - hostSize.width / 4, petPlace.y}, petPlace)),
                               call([this] { showEnterAniCallback(); })));
    newPet->getArmature()->runAction(
        repeat(sequence(moveBy(bobTime, {0, bobHeight}), moveBy(bobTime, {0, -bobHeight})), flightBobs));
}

// The pet already stands at petPlace, so nothing moves the node here: the look of the entrance
// comes from the armature's movement, and its frame events time the dust and the switch to
// "daiji".
void GetNewPetLayer::walkIn() {
    newPet->setVisible(true);
    newPet->getArmature()->setFrameHandler(
        [this](Armature&, const std::string& event) { showEnterAniFrame(event); });
}

void GetNewPetLayer::showEnterAniCallback() {
    newPet->getArmature()->play("daiji");
}

void GetNewPetLayer::showEnterAniFrame(const std::string& event) {
    if (event == "6") {
        showEnterAniCallback();
        return;
    }
    if (event != "5" || !clipNode)
        return;
    // The pet lies at z 1 in the clip, so the dust at 2 puffs up in front of it and the dust at -1
    // behind it.
    for (const auto& [movement, z] :
         {std::pair{"chuchangpzshang", dustAboveZ}, {"chuchangpzxia", dustBelowZ}}) {
        Effect dust("chuchangpz", *clipNode, z);
        dust.at({landingPoint.x, landingPoint.y + dust.get()->getContentSize().height / 2}).playOut(movement);
    }
    playSound("PET_LAND");
}

// Serves the host and the bubble alike and tells them apart by the movement that ended: "chuxian"
// is the host's entrance, "duibai" the bubble's talk. The host's handler is dropped before the
// next movement starts, so a later Complete cannot bring up a second bubble. The bubble holds for
// a second, fades for half a second and then removes itself.
void GetNewPetLayer::showEnterAniEvent(Armature& armature, const std::string& movement) {
    if (movement == "chuxian") {
        armature.setMovementHandler({});
        armature.play("daiji");
        showDialogAni();
    } else if (movement == "duibai") {
        armature.stop();
        armature.runAction(sequence(delay(1), fadeOut(0.5f), removeSelf()));
    }
}

void GetNewPetLayer::jiaRenFrame(const std::string& event) {
    if (event != "5")
        playSound("PET_LAND");
}

void GetNewPetLayer::showDialogAni() {
    Armature* bubble = createSpeechBubble(StrawManConfig::getRandomDialogue(welcomeLines),
                                          {.fontSize = 24, .box = {190, 76}, .position = {-10, 14}});
    bubble->setAnchorPoint(centred);
    bubble->setPosition({-120, 50});
    bubble->setMovementHandler([this](Armature& self, MovementEvent event, const std::string& movement) {
        if (event == MovementEvent::Complete)
            showEnterAniEvent(self, movement);
    });
    // As a child of the host, the bubble is placed relative to it and goes wherever it goes.
    hostArmature->addChild(bubble, 1);
    dialogArmature = bubble;
}

} // namespace tilewander
