/*
 * Drives an island of the main page through its armature, pets and speech bubbles.
 * refreshArmature() furnishes the building and records its type; after that refreshStatus() uses
 * the type to choose what happens at the front and away from it. Movements are chained by
 * playInTurn(), and the talking islands renew their bubble on a timer through setTalking() and
 * playDialog(). The recorded type also tells the destructor which further armature files to
 * unload.
 */
#include "Widgets/InterfaceButton.h"

#include "Core/UserData.h"
#include "Widgets/PetArmatures.h"
#include "Widgets/Placing.h"
#include "Widgets/Speech.h"
#include "engine/action/Actions.h"
#include "engine/base/Chance.h"
#include "engine/base/Log.h"

namespace tilewander {
namespace {

// Puts the pets in front of the building's other parts; their shadows lie one step below.
constexpr int petZ = 1000;
// Added to the ground height when the player's pet is the bat, so that it hangs in the air.
constexpr float batHover = 50;
// Seconds from one bubble to the next.
constexpr float bubbleInterval = 6;

// Who lives in the pet home.
constexpr int bat = toInt(PetType::BianFu);
constexpr int mushroom = toInt(PetType::MoGu);
constexpr int nightGrub = toInt(PetType::AnChong);

constexpr std::string_view batBone = "Layer2";
// Scaled up while a shop bubble is open and down to nothing when it goes.
constexpr std::string_view keeperBone = "Layer31";

constexpr std::array shopLines{"好多神秘宝贝等着您呢", "专卖神奇道具、仙丹妙药", "新货到了，进来看看吧",
                               "小店贩售无价之宝", "只有找我才能买到稀缺物品"};
constexpr std::array arenaLines{"不怕死的进来练练",     "买票入场，小孩半票", "拿葱的那个大婶出来",
                                "五尺差半寸那小子过来", "小鬼！我忍你很久了", "小鬼！再看我打爆你的眼镜",
                                "场地修建中，即将开放"};

std::string anyOf(const auto& lines) {
    return lines[chance::pick(static_cast<int>(lines.size()))];
}

Armature* createIdlePet(std::string_view armature) {
    auto* pet = Armature::create(armature);
    pet->play("daiji");
    return pet;
}

Bone* createBoneShowing(std::string name, Node* display) {
    auto* bone = Bone::create(std::move(name));
    bone->setDisplay(display);
    bone->showDisplay(0);
    bone->setZOrder(petZ);
    return bone;
}

} // namespace

InterfaceButton* InterfaceButton::createWithArmature(std::string_view name) {
    auto* button = make<InterfaceButton>();
    button->changeArmature(name);
    return button;
}

// petArmature_ is loaded from petId_, so petId_ must stay declared first in the class.
InterfaceButton::InterfaceButton()
    : petId_(UserData::getInstance()->getCurPetTag()), petArmature_(loadPetArmature(petId_)) {
    setTouchPriority(touchPriority::island);
}

// Matches the loads made by the constructor and the set-up methods. A resident added to
// setUpPetHome() must be added to this list as well.
InterfaceButton::~InterfaceButton() {
    unloadPetArmature(petId_);
    if (armatureType_ == IslandType::Shop)
        ArmatureCache::instance().removeFile("zhanqianduibai.ExportJson");
    if (armatureType_ == IslandType::PetHome) {
        for (const int resident : {bat, mushroom, nightGrub})
            unloadPetArmature(resident);
    }
    ArmatureCache::instance().removeFile(getArmatureJsonFile() + ".ExportJson");
}

// Meant for one call per button, because the set-up adds pets and pictures without removing
// earlier ones. An unknown type is logged and leaves the recorded type as it was.
void InterfaceButton::refreshArmature(IslandType type) {
    switch (type) {
    case IslandType::Explore: setUpExplore(); break;
    case IslandType::Arena: setUpArena(); break;
    case IslandType::PetHome: setUpPetHome(); break;
    case IslandType::Shop: setUpShop(); break;
    default: log::fault("there is no this type!!!"); return;
    }
    armatureType_ = type;
}

void InterfaceButton::setUpExplore() {
    // The entrance waits until the island has flown in.
    refreshExploreAnimation(true);
    getArmature()->pause();
    runAfter(1, [this] { getArmature()->resume(); });

    auto* flyStone = Armature::create("tanxian");
    flyStone->play("pingdaidajidi");
    flyStone->setPosition({0, 150});
    // The pet rides on a bone of the flying stone, not of the building, so pausing the building
    // leaves it moving.
    flyStone->addBone(createPetBone("fire_pet", 50), "Layer11");
    addChild(flyStone, 2);
}

void InterfaceButton::setUpArena() {
    loadSpeechBubble();
    refreshPvpBtnStatus(false);
    getArmature()->addBone(createPetBone("firePet", 120), "muzhuangda");
}

void InterfaceButton::setUpPetHome() {
    getArmature()->addBone(createBoneShowing("bat_pet", createIdlePet(loadPetArmature(bat))), batBone);
    refreshPetHomeBtnStatus(false);
    addResident(nightGrub, {65, -50}, {5, -30}, true);
    addResident(mushroom, {-180, -20}, {0, -40}, false);
}

void InterfaceButton::setUpShop() {
    loadSpeechBubble();
    getArmature()->play("daiji");
}

// Sets the player's own pet on the ground of a building. With groundY 120 the bat is placed at 170
// and any other pet at 120.
Bone* InterfaceButton::createPetBone(std::string name, float groundY) const {
    Bone* bone = createBoneShowing(std::move(name), createIdlePet(petArmature_));
    bone->setPosition({0, groundY + (petId_ == bat ? batHover : 0)});
    return bone;
}

// Residents are children of the button itself, so they stay in view when the bat's bone is hidden.
// The shadow's offset is counted from the pet: {65, -50} with {5, -30} puts it at {70, -80}.
void InterfaceButton::addResident(int petId, Point position, Point shadowOffset, bool mirrored) {
    auto* pet = createIdlePet(loadPetArmature(petId));
    pet->setPosition(position);
    pet->setScaleX(mirrored ? -1.f : 1.f);
    addChild(pet, petZ);
    addPicture(*this, "pet_shadow.png", {.at = position + shadowOffset, .z = petZ - 1});
}

void InterfaceButton::refreshStatus(bool front) {
    switch (armatureType_) {
    case IslandType::Explore: refreshExploreAnimation(front); break;
    case IslandType::Arena: refreshPvpBtnStatus(front); break;
    case IslandType::PetHome: refreshPetHomeBtnStatus(front); break;
    case IslandType::Shop: refreshShopBtnStatus(front); break;
    }
}

// The leaving movement starts only from the idle one, so a building that is already leaving does
// not start over when told again.
void InterfaceButton::refreshExploreAnimation(bool front) {
    if (front)
        playInTurn({"chuchang", "daiji"});
    else if (getArmature()->getCurrentMovementID() == "daiji")
        playInTurn({"likai"});
}

void InterfaceButton::refreshPvpBtnStatus(bool front) {
    if (front)
        playInTurn({"jingchang", "jingjidaiji"}, 0.5f);
    else
        playInTurn({"chuchangdaiji"});
    showBone("huoyanzuo", front);
    showBone("huoyanyou", front);
    setTalking(front);
}

void InterfaceButton::refreshPetHomeBtnStatus(bool front) {
    showBone(batBone, front);
    if (front)
        playInTurn({"bfchuxian", "jinchang", "daiji"});
    else
        playInTurn({"chuchangdaiji"});
}

void InterfaceButton::refreshShopBtnStatus(bool front) {
    // The building keeps the idle movement from its set-up; only the talk starts and stops.
    setTalking(front);
}

/// Plays each movement once, and the last as its file defines it.
void InterfaceButton::playInTurn(std::vector<std::string> movements, float firstSpeed) {
    auto& building = *getArmature();
    // The list must hold at least one movement, since front() of an empty vector is undefined.
    const std::string first = std::move(movements.front());
    movements.erase(movements.begin());

    building.setSpeedScale(firstSpeed);
    building.play(first, movements.empty() ? Armature::Loop::AsDefined : Armature::Loop::Once);
    // Setting the handler drops what was left of an earlier chain. For "bfchuxian", "jinchang",
    // "daiji" the first plays with the other two stored here; its completion calls playInTurn()
    // with those two, and so on until nothing is left. The list is passed by value, so the next
    // call has its own copy before it replaces the handler that stores this one.
    building.setMovementHandler([this, first, rest = std::move(movements)](Armature&, MovementEvent event,
                                                                           const std::string& movement) {
        if (event == MovementEvent::Complete && movement == first && !rest.empty())
            playInTurn(rest);
    });
}

// Hides a bone by scaling it to nothing. A building without that bone is left alone, which lets
// removeDialogArm() ask for the shopkeeper's bone on the arena too.
void InterfaceButton::showBone(std::string_view name, bool shown) {
    if (Bone* bone = getArmature()->getBone(name))
        bone->setScale(shown ? 1.f : 0.f);
}

void InterfaceButton::setTalking(bool talking) {
    if (talking) {
        // The timer first fires after a whole interval, so the first bubble is opened here.
        playDialog();
        schedule(&InterfaceButton::playDialog, bubbleInterval);
    } else {
        unschedule(&InterfaceButton::playDialog);
        removeDialogArm();
    }
}

void InterfaceButton::playDialog() {
    // Clears the last bubble and its pending removal, so that there is one bubble at a time.
    removeDialogArm();
    if (armatureType_ == IslandType::Shop) {
        bubble_ = createSpeechBubble(anyOf(shopLines));
        bubble_->setPosition({-50, 200});
        showBone(keeperBone, true);
    } else {
        bubble_ = createSpeechBubble(
            anyOf(arenaLines),
            {.box = {190, 60}, .verticalAlign = VerticalAlign::Center, .position = {-10, 15}});
        bubble_->setPosition({-150, 170});
    }
    bubble_->setMovementHandler([this](Armature&, MovementEvent event, const std::string&) {
        // The text stays for two seconds after the bubble's movement is complete, unless the next
        // bubble or the end of the talk removes it sooner.
        if (event == MovementEvent::Complete)
            scheduleOnce(&InterfaceButton::removeDialogArm, 2);
    });
    addChild(bubble_, 2);
}

void InterfaceButton::removeDialogArm() {
    // Without this, a removal still pending for an old bubble could take away the next one too
    // early.
    unschedule(&InterfaceButton::removeDialogArm);
    if (!bubble_)
        return;
    bubble_->removeFromParent();
    bubble_ = nullptr;
    showBone(keeperBone, false);
}

void InterfaceButton::renderTouchState() {
    // The move is relative, so lifted_ lets each change of state through once: a press raises the
    // island by 20 and the release lowers it by 20. Repeated calls in the same state would make it
    // drift.
    if (!getZoomTouch() || lifted_ == isPressed())
        return;
    lifted_ = isPressed();
    runAction(together(moveBy(0.2f, {0, lifted_ ? 20.f : -20.f}),
                       scaleTo(0.2f, getCurScale() * (lifted_ ? 0.8f : 1))));
}

// After a drag the island takes no touch for a second; then its place on the ring decides. The new
// index must be set by that time.
void InterfaceButton::lockTouch() {
    setTouchEnable(false);
    scheduleOnce(&InterfaceButton::refreshTouchStatus, 1);
}

void InterfaceButton::refreshTouchStatus() {
    // Only the front island can be pressed.
    setTouchEnable(posIndex_ == 0);
}

} // namespace tilewander
