/*
 * Holds what a pet's attacks share: geometry and effect helpers computed from the data given to
 * `init`, and the switches that send a pet's kind or a skill's id to its own routine. `init` must
 * run first, because the helpers use the scene and fighter pointers without checking them. An
 * active skill enters at `playEffectWithPetIndex`, which stores the id and may show a splash; when
 * the splash ends, `playActiveWithTx` clears it away and `playActive` reads the stored id.
 */
#include "Objects/Skill.h"

#include "Core/Event.h"
#include "Core/Global.h"
#include "Core/MusicEngine.h"
#include "Objects/Pet.h"
#include "Objects/SkillBar.h"
#include "Objects/SkillEffect.h"
#include "Scenes/GameScene/GameScene.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"

namespace tilewander {
namespace {

constexpr int splashZ = 100;
/// The splash of a monster's skill is mirrored and leaves the hero's skill bar alone.
constexpr int monsterSplash = 1;

/// Where a bolt from the sky sets out, up the slope of its fall.
constexpr Point skyDirection{0.70795f, 0.70626f};
// A multiple of the pet background's height. As `skyDirection` has a length of about 1, this is
// the real distance of the start from the landing point.
constexpr float skyReach = 1.8f;

// Every hero skill is announced, but of a monster's only the two lightning ids; its other skills
// start at once.
bool showsSplash(Side side, SkillId skill) {
    return side == Side::Hero || skill == SkillId::DiYuLeiGuang || skill == SkillId::GuidedLeiGuang;
}

} // namespace

// Replaces only the data and the scene. The modifier, counter and active id keep their values, and
// `clearFlags` resets the first two.
void Skill::init(SKILL_DATA data, GameScene& scene) {
    data_ = std::move(data);
    scene_ = &scene;
}

Pet& Skill::foe() const {
    return scene_->fighter(opposite(data_.side));
}

int Skill::round() const {
    return scene_->getRound();
}

Point Skill::targetLow() const {
    return data_.targetPos - Point{0, targetSize().height / 3};
}

// For a target 80 wide at x 500 this gives 460 when the hero attacks and 540 when the monster
// does.
Point Skill::targetFront() const {
    return {data_.targetPos.x - forward() * targetSize().width / 2, data_.targetPos.y};
}

Effect Skill::effect(std::string_view armature, int z) const {
    return Effect(armature, *data_.effectLayer, z).at(data_.attackerPos);
}

Effect Skill::skillEffect(std::string_view armature, int z) const {
    return effect(armature, z).mirrored(!isHero());
}

// The node is cast without a check, so this action may only run on an `Armature`. It captures
// `this`, so the skill must outlive the flight.
ActionPtr Skill::hit(HitId hitId) {
    return callWithNode(
        [this, hitId](Node& missile) { attackCallBack(static_cast<Armature&>(missile), hitId); });
}

ActionPtr Skill::flyTo(float duration, Point point, HitId hitId) {
    return sequence(moveTo(duration, point), hit(hitId));
}

// Places the bolt and starts its movement; the caller adds the flight. With a background height of
// 500 the reach is 900, so the bolt starts about 637 to the right of the landing point and 636
// above it.
Effect Skill::skyBolt(Point landing) const {
    const float reach = Global::toIns()->getPetBgHei() * skyReach;
    Effect bolt = ownEffect().scale(0.8f).at(landing + skyDirection * reach);
    if (isHero())
        bolt.get()->setRotationX(-180);
    return bolt.play("guangbo");
}

// Stopping the actions first keeps a pending `hit` at the end of a flight from firing for a
// missile that is already gone.
void Skill::removeArmature(Armature& armature) {
    armature.stopAllActions();
    armature.setVisible(false);
    armature.removeFromParent();
}

void Skill::playNormal() {
    log::info("normal attack of kind {}", toInt(data_.petKind));
    switch (data_.petKind) {
    case PetType::ShaYu: playMermaidPet(); break;
    case PetType::GuangChong: playLightningPet(); break;
    case PetType::MoGu: playMushroomPet(); break;
    case PetType::HuoChong: playFirePet(); break;
    case PetType::AnChong: playNightPet(); break;
    case PetType::WeiSuoShou: playObscenePet(); break;
    case PetType::ShuGuai: playTreePet(); break;
    case PetType::BianFu: playBatPet(); break;
    case PetType::NvWu: playWitch(); break;
    default:
        // A kind without an attack of its own still has to hand the round on.
        attackTotalNum(plainHit(), true);
        break;
    }
}

void Skill::playSkillXuli() {
    struct Pose {
        std::string_view movement;
        std::string_view sound;
    };
    // An empty movement means that the kind has no wind-up and nothing plays; an empty sound
    // leaves the movement silent. The views point at literals, so they stay valid after the lambda
    // returns.
    const Pose pose = [kind = data_.petKind]() -> Pose {
        switch (kind) {
        case PetType::ShaYu:
        case PetType::HuoChong: return {"xuli2", "ZHUORE_XULI"};
        case PetType::AnChong: return {"xuli", "ANYE_ATTACKXULI"};
        case PetType::WeiSuoShou: return {"xuli2", "DUZHI_XULI"};
        case PetType::ShuGuai: return {"xuli2", "SHUYAO_ATTACKXULI"};
        case PetType::GuangChong:
        case PetType::MoGu:
        case PetType::BianFu: return {"xuli2", {}};
        case PetType::NvWu: return {"shifa", {}};
        default: return {};
        }
    }();
    if (pose.movement.empty())
        return;
    owner_.perform(pose.movement, Armature::Loop::AsDefined);
    if (!pose.sound.empty())
        playSound(pose.sound);
}

void Skill::playEffectWithPetIndex(SkillId activeId, int petIndex) {
    // Stored before anything plays, because `playActive` reads it only after the splash has
    // finished.
    activeId_ = activeId;
    if (!showsSplash(data_.side, activeId)) {
        playActive();
        return;
    }
    if (isHero()) {
        scene_->dimPets();
        if (SkillBar* bar = scene_->getSkillBar())
            bar->lightUp();
    }
    const Global& global = *Global::toIns();
    SkillEffect* splash = SkillEffect::creatwith(petIndex);
    splash->setPosition({global.getCenterPos().x, global.getCandyBgHei() + global.getPropBgHei()});
    scene_->addChild(splash, splashZ);
    if (!isHero()) {
        splash->mirror();
        // The mark by which `playActiveWithTx` knows that there is no skill bar to drain.
        splash->getArmature()->setUserData(monsterSplash);
    }
    playSound("KILL");
    // On this path nothing else starts the skill, so the round waits for this movement to end.
    Effect(*splash->getArmature()).playOnce("jinengtexiao").then([this, splash] {
        playActiveWithTx(*splash);
    });
}

void Skill::playActiveWithTx(Node& splash) {
    auto* armature = static_cast<SkillEffect&>(splash).getArmature();
    // Read before the splash is removed, since the armature belongs to it.
    const bool monsters = armature->getUserData() == monsterSplash;
    splash.removeFromParent();
    if (!monsters)
        scene_->powerFullCut();
    playActive();
}

void Skill::playActive() {
    noteFired(activeId_);
    switch (activeId_) {
    case SkillId::HongLiu: playHongLiu(); break;
    case SkillId::PoJia: playPoJia(); break;
    case SkillId::BuXue: prepareForBuXue(); break;
    case SkillId::ZhuoRe: playZhuoRe(); break;
    case SkillId::CanFei: playCanFei(); break;
    case SkillId::DuGong: playDuGong(); break;
    case SkillId::JianRen: prepareForJianRen(); break;
    case SkillId::XuShi: prepareForXuShi(); break;
    case SkillId::CuiMian: playCuiMian(); break;
    case SkillId::LieYan: playLieYan(); break;
    case SkillId::DiYuLeiGuang:
    case SkillId::GuidedLeiGuang: playDiYuLeiGuang(); break;
    default:
        // An active skill that the fight does not know must not stall the round.
        finishCast();
        break;
    }
}

// Does nothing for a monster, so shared attack code can call it for either side.
void Skill::sceneCloseUp(float delay) {
    if (isHero())
        scene_->closeUp(delay);
}

void Skill::GameResult(bool won) {
    scene_->liftCloseUp();
    scene_->endFight(won);
}

void Skill::clearFlags() {
    attackModifier_ = AttackModifier::None;
    counterMode_ = CounterMode::None;
}

void Skill::noteFired(SkillId skill) {
    log::info("skill {} fires", toInt(skill));
}

void Skill::reliveEvent() {
    Event::post(Event::relive);
}

} // namespace tilewander
