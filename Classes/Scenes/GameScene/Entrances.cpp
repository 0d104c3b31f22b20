/*
 * Brings the fighters into battle and then runs the short exchange of speech bubbles before play
 * starts. Both opening entrances and later replacements go through enter, which plays the arrival
 * animation and hands control back through two callbacks, landed and ready. The monster's entrance
 * leads on to showPetPrologue, which resumes a guided fight, goes straight to the start animation,
 * or hands the speakers to speak. That method shows one bubble at a time and calls itself when a
 * bubble has finished. The topic in prologue_ has to be chosen by initPetPrologue beforehand, or
 * no bubbles appear.
 */
#include "Scenes/GameScene/GameScene.h"

#include "Core/Global.h"
#include "Core/MusicEngine.h"
#include "Guidance/GuidanceHelper.h"
#include "Objects/Pet.h"
#include "Rules/Prologue.h"
#include "Widgets/Effect.h"
#include "Widgets/Speech.h"
#include "config/PrologueConfig.h"
#include "engine/action/Actions.h"
#include "engine/base/Chance.h"

#include <algorithm>
#include <array>

namespace tilewander {
namespace {

constexpr std::string_view landingArmature = "chuchangpz";
constexpr int landingBehindZ = 3;
constexpr int landingBeforeZ = 5;
constexpr int bubbleZ = 10;
constexpr float shadowFade = 1.3f;
constexpr float batFlight = 2.0f;
constexpr float bubbleSpeed = 2.0f;
constexpr float bubbleMargin = 4;
/// The witch's bubble does not fit under the top of a short screen.
constexpr float shortestScreenForWitch = 950;
/// The tutorial steps at which the first fight's next hero enters and the board opens.
constexpr std::array heroEntranceSteps{7, 11, 16};

float coinToss() {
    return static_cast<float>(chance::lrand48()) * 0x1p-31f;
}

/// A bat flies in along a curve from above the screen on its own side, bobbing as it comes.
void flyIn(Pet& bat, std::function<void()> arrived) {
    const Global& global = *Global::toIns();
    const bool hero = bat.getIsHero();
    const Size size = bat.getArmatureSize();
    const float visibleWidth = global.getWinWidthX() - global.getWinZeroX();
    const float areaHeight = global.getPetBgHei();
    const Point home = bat.getFightPos();
    const Point start{hero ? global.getWinZeroX() - size.width / 2 : visibleWidth + size.width / 2,
                      areaHeight + size.height};
    const Point bend{start.x, start.y - areaHeight / 2};
    // The last control point is level with home, a quarter of the visible width out on the bat's
    // own side, so the curve ends in a horizontal glide. With a width of 640, a hero's bat comes
    // in from 160 to the left.
    const Point approach{home.x + (hero ? -visibleWidth : visibleWidth) / 4, home.y};
    bat.setPosition(start);
    bat.runAction(sequence(backOut(bezierTo(batFlight, bend, approach, home)), call(std::move(arrived))));
    const Point bobHeight{0, 28};
    // The bobbing runs on the armature, not the bat, so it adds to the flight instead of competing
    // for the same position. Six rounds of 0.5 s last 3 s, one second longer than the flight, and
    // each round ends at the height where it began.
    bat.getArmature()->runAction(repeat(sequence(moveBy(0.25f, bobHeight), moveBy(0.25f, -bobHeight)), 6));
    bat.showPetShadow(shadowFade);
}

BubbleText bubbleStyle(Side side) {
    return side == Side::Hero ? BubbleText{.fontSize = 24, .position = {-20, 14}, .mirrored = true}
                              : BubbleText{.fontSize = 24, .position = {-10, 14}};
}

} // namespace

void GameScene::petAppear() {
    if (!currentHero_ || !currentMonster_)
        return;
    heroAppear();
    // A revival brings in the hero alone, so the icons do not slide in again and no second monster
    // entrance is scheduled.
    if (reviving_)
        return;
    showHeadIconAni();
    scheduleOnce(&GameScene::monsterAppear, 0.2f);
}

void GameScene::heroAppear() {
    enter(*currentHero_,
          {.landed =
               [this] {
                   if (reviving_)
                       reliveHeroCallback2();
               },
           .ready =
               [this] {
                   const int step = GuidanceHelper::sharedGuidanceHelper()->getCurrGuidanceId();
                   if (!guidedFight_ || std::ranges::find(heroEntranceSteps, step) == heroEntranceSteps.end())
                       return;
                   GuidanceHelper::sharedGuidanceHelper()->checkGuidancePoint(0, this);
                   touchEnabled_ = true;
                   swipeEnabled_ = true;
               }});
}

void GameScene::monsterAppear() {
    const Pet& monster = *currentMonster_;
    Entrance entrance;
    // A witch never gets the landed callback from enter, so her prologue is timed from the start
    // of her entrance instead. A bat's is timed to the length of its flight.
    if (monster.isWitch())
        scheduleOnce(&GameScene::showPetPrologue, 2.8f);
    else if (monster.getType() == PetType::BianFu)
        scheduleOnce(&GameScene::showPetPrologue, batFlight);
    else
        entrance.landed = [this] { scheduleOnce(&GameScene::showPetPrologue, 0.2f); };
    enter(*currentMonster_, entrance);
}

void GameScene::replaceFighter(Side side) {
    side == Side::Hero ? nextHeroData() : nextPetData();
    // Read only after the data has moved on, so that this is the newcomer and not the fighter
    // being replaced.
    Pet& successor = fighter(side);
    enter(successor, {.replacing = true, .ready = [this, &successor] {
                          if (const SkillId aura = successor.getPassiveIndex(PassiveSlot::AlwaysOn);
                              aura != SkillId::None) {
                              Skill::noteFired(aura);
                              successor.passive_attack(aura);
                          }
                          // The round ends whether or not the newcomer has an aura, but an aura
                          // acts first.
                          endRound();
                      }});
}

void GameScene::enter(Pet& pet, const Entrance& entrance) {
    const Side side = pet.getSide();
    pet.setVisible(true);
    Effect arriving = pet.perform("chuxian");
    if (pet.getType() == PetType::BianFu) {
        // The entrance is captured by value because callers pass a temporary or a local, which is
        // gone long before the bat arrives. A bat has no separate landing, so landed and ready run
        // back to back.
        flyIn(pet, [this, &pet, side, entrance] {
            switchCurrHeadIcon(side);
            pet.standby();
            if (entrance.landed)
                entrance.landed();
            if (entrance.ready)
                entrance.ready();
        });
        return;
    }
    pet.showPetShadow(shadowFade);
    if (side == Side::Monster)
        arriving.onFrame("3", [] { playSound("NVWU_IN"); });
    if (!pet.isWitch()) {
        arriving.cue("5", [this, &pet, side, replacing = entrance.replacing, landed = entrance.landed] {
            const Point at = pet.getFightPos();
            const float height = pet.getArmatureSize().height;
            for (const auto& [movement, z] :
                 {std::pair{"chuchangpzxia", landingBehindZ}, std::pair{"chuchangpzshang", landingBeforeZ}}) {
                Effect landing(landingArmature, *fightLayer_, z);
                // For a first entrance, a pet 200 high and an effect 100 high give 50 - 100 = -50,
                // which sets the effect's lower edge level with the pet's feet when both are
                // centred. A replacement of the same height uses -70, whatever the effect's size.
                const float lift =
                    replacing ? -height * 0.35f : landing.get()->getContentSize().height / 2 - height / 2;
                landing.at(at + Point{0, lift}).playOut(movement);
            }
            playSound("PET_LAND");
            switchCurrHeadIcon(side);
            if (landed)
                landed();
        });
    }
    arriving.cue("6", [this, &pet, side, ready = entrance.ready] {
        pet.standby();
        // A witch skips the landing cue, where the other fighters switch their head icon, so hers
        // is switched here.
        if (pet.isWitch())
            switchCurrHeadIcon(side);
        if (ready)
            ready();
    });
}

void GameScene::initPetPrologue() {
    if (!currentHero_ || !currentMonster_)
        return;
    const PetType topic =
        rules::prologueTopic(currentHero_->getType(), currentMonster_->getType(), coinToss() > 0.5f);
    prologue_ = PrologueConfig::getPrologueByTag(topic);
}

void GameScene::showPetPrologue() {
    if (guidedFight_) {
        resumeGuidedFight();
        return;
    }
    if (reviving_)
        return;
    if (!rules::hasPrologue(levelId_) || !prologue_) {
        showStartGameAni();
        return;
    }
    const bool heads = coinToss() > 0.5f;
    speak(rules::prologueSpeakers(prologue_->res, rules::PrologueType{prologue_->type},
                                  currentHero_->getType(), heads),
          0);
}

void GameScene::speak(std::vector<Side> speakers, std::size_t line) {
    // Past the last line there is no speaker, so the hero stands in merely to give the reference
    // something to bind to; the check below then ends the exchange.
    const Pet& speaker = fighter(line < speakers.size() ? speakers[line] : Side::Hero);
    const bool witchOutOfRoom = speaker.isWitch() && Global::toIns()->getWinHeighY() < shortestScreenForWitch;
    if (line >= speakers.size() || witchOutOfRoom) {
        showStartGameAni();
        return;
    }
    const Side side = speakers[line];
    Armature* bubble = createSpeechBubble(line == 0 ? prologue_->word1 : prologue_->word2, bubbleStyle(side));
    const Size size = bubble->getContentSize();
    const Point at = speaker.getFightPos();
    const float head = at.y + speaker.getArmatureSize().height / 2 + size.height;
    Point place{at.x - size.width - 15, head};
    if (side == Side::Hero)
        place = {at.x + size.width + 15, head};
    else if (speaker.isWitch())
        place = {at.x - size.width - 25, head + 30};
    // On a short screen the bubble comes down far enough to be read whole.
    const Global& global = *Global::toIns();
    place.y = std::min(place.y, global.getPetBgHei() + global.getWinZeroY() - bubbleMargin);
    bubble->setPosition(place);
    bubble->setSpeedScale(bubbleSpeed);
    bubble->setMovementHandler([this, speakers = std::move(speakers),
                                line](Armature& self, MovementEvent event, const std::string&) {
        if (event != MovementEvent::Complete)
            return;
        // Dropping the handler ends this closure, so what follows is taken out of it first.
        GameScene* scene = this;
        // The lambda is not mutable, so its captured list is const and has to be copied before it
        // can be moved onward.
        auto remaining = speakers;
        const std::size_t next = line + 1;
        self.setMovementHandler(nullptr);
        self.removeFromParent();
        scene->speak(std::move(remaining), next);
    });
    fightLayer_->addChild(bubble, bubbleZ);
}

} // namespace tilewander
