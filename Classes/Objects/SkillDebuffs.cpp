/*
 * Plays the skills that weaken a foe: armour break, cripple, poison, sleep and the stun of
 * passives. Apart from the stun, a cast winds up and sends armatures at the target, whose arrival
 * leads to a hit method here. That method bursts the missile, tries the foe's debuff slot through
 * afflict, loops a mark if it took, and reports to attackTotalNum with no damage. The foe has one
 * such slot for all of these, so a later debuff can displace an earlier one.
 */
#include "Core/Global.h"
#include "Core/MusicEngine.h"
#include "Objects/FightLabels.h"
#include "Objects/Pet.h"
#include "Objects/Skill.h"
#include "Scenes/GameScene/GameScene.h"
#include "config/SkillConfig.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"

#include <array>

namespace tilewander {
namespace {

constexpr float missileFlight = 0.3f;
constexpr float boltFlight = 0.5f;
constexpr float markSpeed = 0.3f;
constexpr int stunRounds = 1;
constexpr float closeUpAfterLeftArrow = 0.7f;

struct Arrow {
    std::string_view movement;
    HitId hitId;
    float wait;      ///< Between the caster's shot and the flight.
    float trailWait; ///< Until its streak shows, as it lands.
};

// trailWait is wait plus missileFlight: 0.2 + 0.3 = 0.5 and 0.8 + 0.3 = 1.1. A change to the
// flight time needs the same change here, or the streaks miss the landings. Arrow3 must stay the
// last to land, since its hit applies the debuff and ends the attack.
constexpr std::array arrows{Arrow{"zuobianjian", HitId::Arrow2, 0.2f, 0.5f},
                            Arrow{"shangjian", HitId::Arrow1, 0.2f, 0.5f},
                            Arrow{"xiajian", HitId::Arrow3, 0.8f, 1.1f}};

} // namespace

Effect Skill::markOnTarget(std::string_view armature, int z) const {
    return Effect(armature, *data_.target, z).tag(buffTag);
}

// Only a hero's debuff can be resisted, and only by a foe whose always-on passive is QiangZhuang.
// With `show` false the answer is the same but comes without sound or tip.
bool Skill::foeResists(SkillId debuff, bool show) {
    const Pet& target = foe();
    if (!isHero() || target.getPassiveIndex(PassiveSlot::AlwaysOn) != SkillId::QiangZhuang)
        return false;
    if (!show)
        return true;
    playSound("JIAN_REN");
    scene_->TipPrompt(immunityTip(debuff), target);
    return true;
}

// Returns whether the debuff took. If not, the id that attackCallBack stored is wiped, so hitId_
// no longer names the missile by the time the hit method reaches attackTotalNum.
bool Skill::afflict(SkillId debuff, int rounds) {
    const bool fresh = foe().debuff().apply(debuff, round(), rounds);
    if (!fresh)
        hitId_ = HitId{-1};
    return fresh;
}

// Ties a looping mark to a lasting effect and checks on each callback whether it still belongs
// there. The type is noted at the start: if CanFei replaces PoJia, the PoJia mark removes just
// itself and leaves the slot to its new holder. The callback keeps `this`, the bearer and the slot
// by reference, so all three must outlive the mark.
void Skill::showWhileOn(Pet& bearer, LastingEffect& slot, Effect mark, std::string_view movement,
                        std::function<void(Armature&)> onEvent) {
    const SkillId type = slot.getType();
    slot.addMark(mark.get());
    mark.loop(movement, [this, &bearer, &slot, type, onEvent = std::move(onEvent)](Armature& armature) {
        // Another debuff may have taken the slot since; this one's mark then goes with its time.
        if (slot.getType() != type || bearer.isDead()) {
            removeArmature(armature);
            return;
        }
        // The slot is cleared as a whole, since it can hold several marks, as the shield does.
        // Nothing touches the armature after that, hence the return before onEvent.
        if (slot.isOver(round())) {
            slot.clear();
            return;
        }
        if (onEvent)
            onEvent(armature);
    });
}

// Armour break: three arrows, of which the last leaves the foe's defence cracked.

void Skill::playPoJia() {
    playSkillXuli();
    playSound("POJIA_XULI");
    skillEffect("pojia", behind).playOut("faguang");
    for (const Arrow& arrow : arrows) {
        Effect shot = skillEffect("pojia");
        // The armature that winds up is also the one that flies, so it is handed on and not
        // removed. The arrow's data is copied into the callback.
        shot.playOnce(arrow.movement).then([this, &held = *shot.get(), arrow] {
            attackEventPoJia(held, arrow.wait, arrow.hitId);
            trailingCallBackPoJia(held.getPosition().y, arrow.trailWait);
            // The camera closes in once the left arrow is on its way, as the first two strike.
            if (arrow.hitId == HitId::Arrow2)
                sceneCloseUp(closeUpAfterLeftArrow);
        });
    }
}

void Skill::attackEventPoJia(Armature& arrow, float wait, HitId hitId) {
    owner_.perform("gongji");
    // The sound belongs to the launch, after the wait, and the hit comes only when the flight is
    // over.
    arrow.runAction(
        sequence(delay(wait), call(testPlayMusic), moveTo(missileFlight, data_.targetPos), hit(hitId)));
}

void Skill::testPlayMusic() {
    playSound("POJIA_ATTACK");
}

void Skill::trailingCallBackPoJia(float y, float wait) {
    // The streak lies across the middle of the screen at the arrow's height. It exists from the
    // start but stays hidden until its wait has run out.
    Effect streak = skillEffect("pojia").at({Global::toIns()->getWinSize().width / 2, y});
    Armature& trail = *streak.get();
    trail.setVisible(false);
    trail.runAction(sequence(delay(wait), call([&trail] {
                                 trail.setVisible(true);
                                 Effect(trail).playOut("tuowei");
                             })));
}

// Runs for Arrow3 alone. The first two arrows only draw their impact, so the debuff is tried once
// and attackTotalNum is reached once.
void Skill::hitPoJia(Armature& arrow) {
    log::info("破甲3 {} {}", toInt(HitId::Arrow3), foe().getCurrentMovementID());
    shatter(arrow, data_.targetPos, "pengzhuang3");
    if (afflict(SkillId::PoJia)) {
        const float height = targetSize().height;
        // The crack sits at a height that suits the foe's figure. For a height of 120 it is 30
        // down on GuangChong, 40 on HuoChong and AnChong, 20 on NvWu and 60 on the rest.
        const Point place = [&]() -> Point {
            switch (foe().getType()) {
            case PetType::GuangChong: return {15, -height / 4};
            case PetType::HuoChong:
            case PetType::AnChong: return {0, -height / 3};
            case PetType::NvWu: return {15, -height / 6};
            default: return {0, -height / 2};
            }
        }();
        showWhileOn(foe(), foe().debuff(), markOnTarget("pojia").at(place).speed(markSpeed), "debuff");
    }
    attackTotalNum(0, false);
}

// Cripple: a curse that saps the foe's strength.

void Skill::playCanFei() {
    playSkillXuli();
    playSound("CANFEI_ATTACKXULI");
    const Point at = data_.attackerPos - Point{0, ownSize().height / 2};
    skillEffect("canfei", behind).at(at).playOut("xuli1");
    Effect charge = skillEffect("canfei").at(at);
    charge.playOnce("xuli2").then([this, &held = *charge.get()] {
        removeArmature(held);
        attackEventCanFei();
    });
}

void Skill::attackEventCanFei() {
    playSound("CANFEI_ATTACK");
    owner_.perform("gongji");
    const Point a = data_.attackerPos;
    // The missile starts one body width ahead of the caster: from x 100 with a width of 80, and
    // forward() at 1, it leaves at 180.
    skillEffect("canfei")
        .at({a.x + forward() * ownSize().width, a.y})
        .play("gongji")
        .run(flyTo(missileFlight, data_.targetPos, HitId::CanFei));
    sceneCloseUp(0);
}

void Skill::hitCanFei(Armature& missile) {
    log::info("残废 {}", toInt(HitId::CanFei));
    const bool fresh = afflict(SkillId::CanFei);
    shatter(missile, data_.targetPos + Point{0, missile.getContentSize().height});
    if (fresh) {
        const float height = targetSize().height;
        const Point place{0, foe().isWitch() ? -height / 6 : -height / 2};
        showWhileOn(foe(), foe().debuff(), markOnTarget("canfei").at(place).speed(markSpeed), "debuff");
    }
    attackTotalNum(0, false);
}

// Poison: a glob of venom that goes on biting at the start of each round.

void Skill::playDuGong() {
    playSound("DUZHI_XULI");
    playSkillXuli();
    const Point at = data_.attackerPos - Point{0, ownSize().height / 2 - 20};
    skillEffect("dugong", behind).at(at).playOut("faguang");
    skillEffect("dugong").at(at).playOut("faguanglizi");
    // Three layers play together, but only this one goes on to the attack; a callback on each
    // would send three missiles.
    skillEffect("dugong").at(at).playOut("nengliang").then([this] { attackEventDuGong(); });
}

void Skill::attackEventDuGong() {
    playSound("DUZHI_ATTACK");
    owner_.perform("gongji");
    const Size foeSize = targetSize();
    // The glob aims below the foe's position and half a width to the side. A foe of 80 by 90 at
    // {500, 400} gives {540, 310}.
    const Point end = data_.targetPos + Point{foeSize.width / 2, -foeSize.height};
    skillEffect("dugong")
        .at(data_.attackerPos - Point{0, 5})
        .play("gongji")
        .run(flyTo(missileFlight, end, HitId::DuGong));
    sceneCloseUp(0.2f);
}

void Skill::hitDuGong(Armature& missile) {
    missile.stopAllActions();
    Effect(missile).at(data_.targetPos).speed(markSpeed).playOut("pengzhuang");
    Pet& target = foe();
    // The order matters: resistance is asked first and stops the rest, and afflict runs before
    // isPoisoned. A foe that is already poisoned can thus have its debuff applied again without a
    // second set of marks.
    if (!foeResists(SkillId::DuGong) && afflict(SkillId::DuGong) && !target.isPoisoned()) {
        const float height = targetSize().height;
        const auto [pool, bubbles] = [&]() -> std::pair<Point, Point> {
            switch (target.getType()) {
            case PetType::GuangChong: return {{40, -height / 4}, {40, -height / 4}};
            case PetType::NvWu: return {{15, -height / 6}, {15, -height / 6}};
            default: return {{15, -height / 3}, {30, -height / 3}};
            }
        }();
        // These marks loop without a callback of their own, unlike those of showWhileOn. Both are
        // handed to the target, one at depth 0 and one at `before`.
        for (const auto& [movement, z, place] :
             {std::tuple{"zhongdu", 0, pool}, {"zhongdulizi", before, bubbles}})
            target.addPoisonArmature(
                markOnTarget("dugong", z).at(place).play(movement, Armature::Loop::Forever).get());
    }
    attackTotalNum(0, false);
}

// Sleep: two drowsy bolts.

void Skill::playCuiMian() {
    playSkillXuli();
    // The count must start from 0 for each cast. A leftover 2 would make the next bolts 3 and 4,
    // which never equal `bolts`, and attackTotalNum would not be called.
    landed_ = 0;
    effect("cuimian")
        .anchor({0.6f, 0.8f})
        .mirrored(!isHero())
        .playOut("cmshifa")
        .cue("2", [this] { attackFrameCuiMian(); })
        .cue("4", [this] { attackFrameCuiMian(); });
    playSound("BIANFU_CUIMIANXULI");
}

void Skill::attackFrameCuiMian() {
    skillEffect("cuimian").play("gongji").run(flyTo(boltFlight, data_.targetPos, HitId::CuiMian));
    playSound("BIANFU_CHUIMIANHIT");
    sceneCloseUp(0.4f);
    owner_.standby();
}

void Skill::hitCuiMian(Armature& bolt) {
    constexpr int bolts = 2;
    shatter(bolt, data_.targetPos);
    Pet& target = foe();
    // Both bolts test the resistance, but only the first shows the tip and plays its sound.
    const bool first = ++landed_ == 1;
    if (!foeResists(SkillId::CuiMian, first)) {
        // Without a table record the usual number of rounds stands in. The caster and the foe's
        // level then have their say in sleepRounds.
        const int tableRounds = [] {
            const SkillConfig* record = SkillConfig::getByTag(SkillId::CuiMian);
            return record ? record->coefficient1 : LastingEffect::usualRounds;
        }();
        const int rounds =
            rules::sleepRounds(owner_.casterOf(SkillId::CuiMian), target.getLevel(), tableRounds);
        if (afflict(SkillId::CuiMian, rounds)) {
            const bool witch = target.isWitch();
            // Its snores are to read the right way round over a mirrored hero too.
            Effect mark = markOnTarget("cuimian").mirrored(target.getRotationY() != 0);
            if (witch)
                mark.at({10, targetSize().height / 2});
            else
                mark.anchor({0.5f, 1});
            showWhileOn(target, target.debuff(), mark, "cmdebuff", [](Armature& armature) {
                // The snore sounds on every other pass.
                if (armature.getUserData() != 0)
                    playSound("BIANFU_CHUIMIAN");
                // The flag flips on each pass: from 0 the first pass is silent and sets 1, the
                // next sounds and sets 0. The snore at the onset is played separately below.
                armature.setUserData(armature.getUserData() == 0 ? 1 : 0);
            });
            playSound("BIANFU_CHUIMIAN");
        }
    }
    // Both bolts put the foe to sleep, and the round goes on once.
    if (landed_ == bolts)
        attackTotalNum(0, false);
}

// The stuns that some passives add to their attack.

void Skill::playXuanYun(SkillId stun) {
    // A resisted stun shows its tip and stops here. One that does not take ends silently at the
    // next test, and neither path calls attackTotalNum, as the stun only accompanies an attack.
    if (foeResists(stun))
        return;
    if (!afflict(stun, stunRounds))
        return;
    Pet& target = foe();
    scene_->TipPrompt(toInt(stun), target);
    playSound("JI_YUN");
    const float x = data_.petKind == PetType::GuangChong ? (isHero() ? 25.f : 15.f) : 0.f;
    showWhileOn(target, target.debuff(), markOnTarget("xuanyun", before).at({x, targetSize().height / 2}),
                "xuanyun");
}

} // namespace tilewander
