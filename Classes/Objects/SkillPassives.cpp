/*
 * Plays a pet's passive skills in a fight. Those that shape a blow leave a mark in attackModifier_
 * or counterMode_ and then run the normal attack; attackTotalNum reads the marks when the blow
 * lands, so they must be set before playNormal starts. The two draining passives share one
 * charging stage, which hands its armature on to the attack that follows. The shadows of the
 * second drain scale through shared members, not through a value of their own.
 */
#include "Core/MusicEngine.h"
#include "Objects/Pet.h"
#include "Objects/Skill.h"
#include "engine/action/Actions.h"
#include "engine/base/Chance.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace tilewander {
namespace {

constexpr int shadows = 6;
constexpr float shadowGap = 0.2f;
constexpr float shadowFlight = 1.2f;
constexpr int shadowBeats = 6;
// Six shrinking and six growing beats fill the flight exactly: (6 + 6) * 0.1 = 1.2 seconds. Change
// these together with shadowFlight, or the scaling stops before the landing or holds back the hit.
constexpr float beat = 0.1f;
constexpr float drainFlight = 0.3f;

} // namespace

void Skill::playPassive(SkillId skill) {
    using enum SkillId;
    switch (skill) {
    case ZhongJi: attackWith(AttackModifier::ZhongJi); break;
    case LianJi: attackWith(AttackModifier::LianJi); break;
    case JiYun: attackWith(AttackModifier::JiYun); break;
    case SuGong: attackWith(AttackModifier::SuGong); break;
    case BaoJi: attackWith(AttackModifier::BaoJi); break;
    case XuanYun: attackWith(AttackModifier::XuanYun); break;
    case FanJi: playFanJi(CounterMode::FanJi); break;
    case NiXi: playFanJi(CounterMode::NiXi); break;
    case DuoShan: playDuoShan(); break;
    case XiXue: playXiXue(); break;
    case ShiXue: playShiXue(); break;
    case FuSheng: playFuSheng(); break;
    case QiangZhuang: playQiangZhuang(); break;
    case TieBi: playTieBi(); break;
    case WuMian: playWuMian(); break;
    case MoMian: playMoMian(); break;
    case ShenDun: playShenDun(); break;
    // An id without a case starts nothing, not even a normal attack, so attack() sends here only
    // ids that startsAttack accepts.
    default: break;
    }
}

void Skill::attackWith(AttackModifier modifier) {
    attackModifier_ = modifier;
    playNormal();
}

void Skill::playBaoJi() {
    Effect("baoji", *data_.effectLayer, before).at(data_.targetPos).playOut("baoji");
}

// Starts the second attack owed by LianJi or SuGong. thisSideAttackEnd clears attackModifier_
// before the call; otherwise the second attack would owe another in turn.
void Skill::playLianJI() {
    playSound("BU_XUE");
    effect("lianji").anchor({0.6f, 0.5f}).playOut("lianji").then([this] { playNormal(); });
}

void Skill::playFanJi(CounterMode mode) {
    counterMode_ = mode;
    playSound("BU_XUE");
    effect("fanji").playOut("fanji").then([this] { playNormal(); });
}

void Skill::playDuoShan() {
    counterMode_ = CounterMode::DuoShan;
    effect("duoshan").playOut("duoshan");
}

void Skill::playFuSheng() {
    playSound("BU_XUE");
    effect("fusheng").anchor({0.5f, 0.3f}).playOut("fusheng");
}

// The bat's two bites: the drain, and the swarm of shadows.

void Skill::chargeDrain(std::function<void(Armature&)> release) {
    playSkillXuli();
    const bool turned = owner_.getRotationY() != 0;
    Effect("xixue", *data_.attacker).anchor({0.5f, 1}).mirrored(turned).playOut("xuli_back");
    Effect charge = Effect("xixue", *data_.attacker, 6).mirrored(turned).at({0, -ownSize().height / 2});
    // The front armature is not removed here: release receives it and has to remove it, as both
    // callers do.
    charge.playOnce("xuli").then([&held = *charge.get(), release = std::move(release)] { release(held); });
    playSound("BIANFU_CUIMIANXULI");
}

void Skill::playXiXue() {
    chargeDrain([this](Armature& charge) { attackEventXiXue(charge); });
}

void Skill::attackEventXiXue(Armature& charge) {
    // The height is read before the armature goes, because both ends of the flight depend on it.
    const float half = charge.getContentSize().height / 2;
    removeArmature(charge);
    playSound("ZHUORE_ATTACK");
    owner_.perform("gongji");
    Effect fangs("xixue", *data_.effectLayer, before);
    if (!isHero())
        if (Bone* face = fangs.get()->getBone("Layer5"))
            face->setScaleX(-1);
    const Point end = data_.targetPos + Point{-forward() * targetSize().width / 2, -half};
    fangs.at(data_.attackerPos - Point{0, half}).play("gongji").run(flyTo(drainFlight, end, HitId::XiXue));
}

void Skill::playShiXue() {
    chargeDrain([this](Armature& charge) { attackEventShiXue(charge); });
}

void Skill::attackEventShiXue(Armature& charge) {
    removeArmature(charge);
    owner_.perform("gongji").then([this] { owner_.standby(); });
    const Point a = data_.attackerPos;
    const Point t = data_.targetPos;
    const float way = forward();
    const Point start{a.x + way * 50, a.y};
    const Point near{start.x + way * 30, start.y + 120};
    const Point far{t.x - way * 30, t.y + 120};
    // The previous swarm leaves scalesIn_ wherever its final beat put it, so each swarm starts
    // again from full size.
    scalesIn_ = 1;
    for (int i = 0; i < shadows; ++i) {
        // The two low bits give 0 to 3, hence a size of 0.2, 0.3, 0.4 or 0.5. It holds until the
        // shadow's delay is over, when scaleTo(0, 1) sets full size.
        const float size = static_cast<float>(chance::arc4random() & 3) / 10 + 0.2f;
        auto shrink = sequence(delay(beat), callWithNode([this](Node& node) { scaleBatPet1(node); }));
        auto grow = sequence(delay(beat), callWithNode([this](Node& node) { scaleBatPet2(node); }));
        // Shadow i sets off after 0.1 + 0.2 * i seconds, so the sixth leaves at 1.1 and lands at
        // 2.3, after all the others. Only that one reports LastShadow.
        const bool last = i == shadows - 1;
        ownEffect().scale(size).mirrored(!isHero()).play("putong1").run(sequence(
            delay(0.1f + shadowGap * static_cast<float>(i)), scaleTo(0, 1),
            together(bezierTo(shadowFlight, near, far, t),
                     sequence(repeat(std::move(shrink), shadowBeats), repeat(std::move(grow), shadowBeats))),
            hit(last ? HitId::LastShadow : HitId::Shadow)));
    }
    playSound("BIANFU_ATTACK");
}

void Skill::scaleBatPet1(Node& shadow) {
    // The clamp comes before the use, since the step before may have gone below zero. Up to six
    // shadows in flight step this same value, so it can move faster than one shadow's beats would
    // move it.
    scalesIn_ = std::max(scalesIn_, 0.f);
    shadow.setScale(scalesIn_);
    scalesIn_ -= 0.05f;
}

void Skill::scaleBatPet2(Node& shadow) {
    scalesIn_ = std::min(scalesIn_, 1.f);
    shadow.setScale(scalesIn_);
    scalesIn_ += 0.08f;
}

void Skill::scaleBatPet3(Node& shadow) {
    // Nothing caps this value: 20 beats starting from 1 end at a scale of 1.95. A new call of
    // removeBatPuTong1 sets it back to 1 for shadows still falling as well.
    shadow.setScale(scalesOut_);
    scalesOut_ += 0.05f;
}

void Skill::removeBatPuTong1(Armature& shadow) {
    // The shadow tumbles away below the screen.
    scalesOut_ = 1;
    // The whole fall follows from k. For k = 10 the depth is 1000, the drop 180, the flight 2
    // seconds and the swelling 20 beats of 0.1 seconds, so flight and swelling end together.
    const int k = chance::roll(10) + 5;
    const float depth = 100.f * static_cast<float>(k);
    const float drop = 80.f + 10.f * static_cast<float>(k);
    const Point a = data_.attackerPos;
    const Point t = data_.targetPos;
    const float way = forward();
    const Point end{isHero() ? -a.x * 0.2f : a.x * 1.2f, -depth};
    log::info("endposY {}", end.y);
    shadow.stopAllActions();
    shadow.setRotationY(isHero() ? -180 : 0);
    auto swell = sequence(delay(beat), callWithNode([this](Node& node) { scaleBatPet3(node); }));
    shadow.runAction(sequence(scaleTo(0, 1),
                              together(bezierTo(0.2f * static_cast<float>(k), {t.x - way * 30, t.y - drop},
                                                {end.x + way * 30, end.y - drop}, end),
                                       repeat(std::move(swell), 2 * k)),
                              removeSelf()));
}

} // namespace tilewander
