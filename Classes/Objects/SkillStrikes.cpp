/*
 * Plays four active skills, each from its charge through its attack to its hit. The end of one
 * movement starts the next stage, and a flight or a cue delivers a HitId. The hit methods work out
 * the damage and pass it to attackTotalNum, which settles what follows in the round. Tidying up
 * the caster, the glow or the ball comes before that call, because it can end the round, or return
 * at once when the foe is already dead.
 */
#include "Core/MusicEngine.h"
#include "Guidance/GuidanceHelper.h"
#include "Objects/Pet.h"
#include "Objects/Skill.h"
#include "Scenes/GameScene/GameScene.h"
#include "engine/action/Actions.h"
#include "engine/base/Chance.h"

#include <algorithm>
#include <vector>

namespace tilewander {
namespace {

/// The tutorial step in which the hero's torrent must finish the monster off.
constexpr int torrentStep = 18;
constexpr int torrentOverkill = 100;

constexpr float missileFlight = 0.3f;
constexpr float flameFlight = 0.5f;
// Ten trails at gaps of 0.05 seconds take 0.5 seconds, the same as flameFlight. The hit waits for
// both, so a longer trail would delay it.
constexpr int flameTrails = 10;
constexpr float flameTrailGap = 0.05f;

constexpr int hellBolts = 25;
constexpr float hellBoltFall = 0.4f;
constexpr float lastHellBoltWait = 2.0f;

} // namespace

// With whole set, the value comes ready from the owner; otherwise it is worked out from the
// skill's coefficients and the caster. Either way strikeDamage then combines it with the side's
// damage base.
int Skill::strikeValue(SkillId skill, bool whole) const {
    const float value = whole ? static_cast<float>(owner_.wholeSkillValue(skill))
                              : rules::skillValue(coefficientsOf(skill), owner_.casterOf(skill));
    return rules::strikeDamage(skill, data_.side, value, scene_->damageBase(data_.side));
}

// The torrent: the caster dives into a wave that breaks over the foe.

void Skill::playHongLiu() {
    playSound("HONGLIU_XULI");
    data_.attacker->stop();
    // The caster stays hidden, and the glow stays in glowArmature_, until hitHongLiu undoes both.
    // A path that skipped that hit would leave the pet invisible.
    data_.attacker->setVisible(false);
    glowArmature_ = skillEffect("hongliu", behind).anchor({0.5f, 0.2f}).play("faguang").get();
    skillEffect("hongliu").anchor({0.5f, 0.2f}).playOut("hlshifa1").then([this] { attackEventHongLiu(); });
}

void Skill::attackEventHongLiu() {
    Effect wave = skillEffect("hongliu").anchor({0.5f, 0.2f});
    Armature& cast = *wave.get();
    // Both steps hang on cues inside the movement, not on its end: the first breaks the wave, the
    // second delivers the hit.
    wave.playOut("hlshifa2").cue("1", [this, &cast] { attackFrameHongLiu(cast); }).cue("2", [this, &cast] {
        attackCallBack(cast, HitId::HongLiu);
    });
}

void Skill::attackFrameHongLiu(Armature&) {
    playSound("HONGLIU_ATTACK");
    skillEffect("hongliu").anchor({0.5f, 0.2f}).playOut("gongji");
    sceneCloseUp(1.0f);
}

void Skill::hitHongLiu() {
    Pet& target = foe();
    int damage = strikeValue(SkillId::HongLiu);
    // In this step the damage is built from the foe's current blood so that it exceeds it: with
    // 250 left it is 350, whatever the skill itself would have dealt.
    if (isHero() && GuidanceHelper::sharedGuidanceHelper()->getCurrGuidanceId() == torrentStep)
        damage = target.getCurrentBloodNum() + torrentOverkill;
    skillEffect("hongliu").anchor({0.5f, 0.1f}).at(data_.targetPos).speed(0.3f).playOut("pengzhuang");
    data_.attacker->setVisible(true);
    if (Armature* glow = glowArmature_)
        removeArmature(*glow);
    attackTotalNum(damage, false);
}

// The scorch: a fireball gathered in both hands.

void Skill::playZhuoRe() {
    playSkillXuli();
    // On the caster's body the effect turns as the pet does, so that it reads the same from either side.
    const bool turned = owner_.getRotationY() != 0;
    Effect("zhuore", *data_.attacker).mirrored(turned).playOut("xuli");
    Effect charge = Effect("zhuore", *data_.attacker, before).mirrored(turned);
    charge.playOnce("xuli2").then([this, &held = *charge.get()] {
        removeArmature(held);
        attackEventZhuoRe();
    });
}

void Skill::attackEventZhuoRe() {
    playSound("ZHUORE_ATTACK");
    owner_.perform("gongji");
    const Point a = data_.attackerPos;
    skillEffect("zhuore")
        .at({a.x + forward() * ownSize().width, a.y})
        .play("huoqiu")
        .run(flyTo(missileFlight, data_.targetPos, HitId::ZhuoRe));
    sceneCloseUp(0.2f);
}

// The fireball itself becomes the burst: its flight is stopped, it is set on the foe and plays out
// at half speed. That is why no new armature is made here, unlike in hitLieYan.
void Skill::hitZhuoRe(Armature& fireball) {
    fireball.stopAllActions();
    Effect(fireball).at(data_.targetPos).speed(0.5f).playOut("pengzhuang");
    attackTotalNum(strikeValue(SkillId::ZhuoRe), false);
}

// The blaze: a flame ball that sets the ground alight behind it.

void Skill::playLieYan() {
    playSkillXuli();
    skillEffect("lieyan", behind).anchor({0.5f, 1}).playOut("faguang");
    Effect charge = skillEffect("lieyan").anchor({0.5f, 1}).speed(2.0f);
    charge.playOnce("xuli").then([this, &armature = *charge.get()] {
        removeArmature(armature);
        attackEventLieYan();
    });
}

void Skill::attackEventLieYan() {
    owner_.perform("gongji");
    const Point a = data_.attackerPos;
    const float width = ownSize().width;
    auto trail = callWithNode([this](Node& ball) { trailingCallBackLieYan(ball.getPosition().x); });
    skillEffect("lieyan")
        .at({a.x + forward() * width, a.y - width / 3})
        .play("fashe")
        .run(sequence(together(moveTo(flameFlight, data_.targetPos),
                               repeat(sequence(delay(flameTrailGap), std::move(trail)), flameTrails)),
                      hit(HitId::LieYan)));
}

// Only x comes from the ball; y is the caster's, so the burning line stays level while the ball
// changes height. The first effect runs at a tenth of the normal speed and so lingers behind the
// ball.
void Skill::trailingCallBackLieYan(float x) {
    const Point at{x, data_.attackerPos.y};
    skillEffect("lieyan").anchor({0.5f, 1}).at(at).speed(0.1f).playOut("baozha");
    skillEffect("lieyan").anchor({0.5f, 1}).at(at).playOut("pengzhuang2");
}

void Skill::hitLieYan(Armature& ball) {
    removeArmature(ball);
    skillEffect("lieyan").anchor({0.5f, 0.6f}).at(data_.targetPos).playOut("pengzhuang");
    skillEffect("lieyan", behind).at(data_.targetPos).playOut("pengzhuang2");
    attackTotalNum(strikeValue(SkillId::LieYan, true), false);
}

// Hell lightning: the witch calls down a storm of bolts, of which the last strikes home.

void Skill::playDiYuLeiGuang() {
    owner_.perform("shifa").then([this] { attackEventDiYuLeiGuangStage1(); });
}

void Skill::attackEventDiYuLeiGuangStage1() {
    owner_.perform("fashugongji", Armature::Loop::AsDefined);
    playSound("NVWU_DYLGXULI");
    const Point t = data_.targetPos;
    const float y = t.y - targetSize().height / 3;
    std::vector<float> waits;
    for (int i = 0; i < hellBolts; ++i) {
        // The spread grows with the foe's x and is not a fixed width. For t.x = 400, bolts 0 to 9
        // scatter from 300 with a spread of 420, the rest from 280 with a spread of 600.
        const bool near = i <= 9;
        const float left = t.x - (near ? 100.f : 120.f);
        const int spread = static_cast<int>(t.x + (near ? 20.f : 200.f));
        const Point landing{left + static_cast<float>(chance::roll(spread)), y};
        // A fraction between 0 and 1 gives a wait of 0.1 to 1.9 seconds. The last bolt ignores it
        // and waits 2.0, so that it falls after the others; keep it behind them, as it alone
        // reports LastHellBolt.
        const float drawn = chance::fraction() * 1.8f + 0.1f;
        const bool last = i == hellBolts - 1;
        // Bolts that land together sound once.
        const bool first = std::ranges::find(waits, drawn) == waits.end();
        waits.push_back(drawn);
        skyBolt(landing).run(sequence(delay(last ? lastHellBoltWait : drawn), moveTo(hellBoltFall, landing),
                                      hit(last ? HitId::LastHellBolt : HitId::HellBolt),
                                      call([this, first] { playDiYuLeiGuangSound(first); })));
    }
}

void Skill::playDiYuLeiGuangSound(bool first) {
    if (first)
        playSound("NVWU_ATTACKHIT");
}

// On the hero's side this skill deals plainHit() and bypasses strikeValue. A monster's damage goes
// through strikeValue, under a separate skill id in the guided fight.
void Skill::hitDiYuLeiGuang() {
    if (isHero()) {
        attackTotalNum(plainHit(), false);
        return;
    }
    const SkillId skill = scene_->isGuidedFight() ? SkillId::GuidedLeiGuang : SkillId::DiYuLeiGuang;
    attackTotalNum(strikeValue(skill), false);
}

} // namespace tilewander
