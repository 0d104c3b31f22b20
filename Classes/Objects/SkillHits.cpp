/*
 * Settles what happens when a missile arrives. attackCallBack is the way in: it stores the hit's
 * id, lets drawImpact show the burst, and then passes plain damage to attackTotalNum or hands over
 * to a skill's own hit method. In a volley such as the spores, each missile draws its burst but
 * only the last one goes on to the damage.
 */
#include "Core/MusicEngine.h"
#include "Objects/Pet.h"
#include "Objects/Skill.h"
#include "Scenes/GameScene/GameScene.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"

namespace tilewander {
namespace {

constexpr std::string_view witchBurst = "hlbaozha.plist";

} // namespace

int Skill::plainHit() const {
    return isHero() ? scene_->getHeroHit() : scene_->damageBase(Side::Monster);
}

void Skill::drain(SkillId skill) {
    // The value comes back as a heal of the side that bites.
    scene_->currentBloodBar(data_.side, plainHit(), false, skill);
}

// Turns the missile itself into its burst. Its actions are stopped first, so that no flight moves
// it on, and it is made visible in case it was hidden.
void Skill::shatter(Armature& missile, Point point, std::string_view movement) const {
    missile.stopAllActions();
    missile.setVisible(true);
    Effect(missile).at(point).playOut(movement);
}

void Skill::attackCallBack(Armature& missile, HitId hitId) {
    // A dashing pet is still at the foe and has to slide back; dash() puts it on standby after
    // that.
    if (hitId != HitId::Dash)
        owner_.standby();
    // The id is stored before the hit methods run, because afflict may overwrite it.
    hitId_ = hitId;
    // For many ids this removes the missile. The ids whose hit methods below take the missile have
    // no case in drawImpact, so it is still there for them; keep that so when adding a case.
    drawImpact(missile, hitId);
    using enum HitId;
    switch (hitId) {
    case Fire:
    case Night:
    case Lightning:
    case Spore3:
    case Dash:
    case Bubble3:
    case Tree:
    case Bat:
    case WitchBolt3: attackTotalNum(plainHit(), true); break;
    case XiXue:
        // The biter's bar is changed first, then the foe takes the same plain figure.
        drain(SkillId::XiXue);
        attackTotalNum(plainHit(), false);
        break;
    case LastShadow:
        drain(SkillId::ShiXue);
        attackTotalNum(plainHit(), false);
        break;
    case DuGong: hitDuGong(missile); break;
    case Arrow3: hitPoJia(missile); break;
    case ZhuoRe: hitZhuoRe(missile); break;
    case LieYan: hitLieYan(missile); break;
    case CuiMian: hitCuiMian(missile); break;
    case HongLiu: hitHongLiu(); break;
    case CanFei: hitCanFei(missile); break;
    case LastHellBolt: hitDiYuLeiGuang(); break;
    // Early members of a volley stop here, since their damage comes with the last one. An id not
    // listed at all falls to the default and does count.
    case Arrow1:
    case Arrow2:
    case HellBolt:
    case Spore1:
    case Spore2:
    case Bubble1:
    case Bubble2:
    case Shadow:
    case WitchBolt1:
    case WitchBolt2: break;
    default: attackTotalNum(plainHit(), false); break;
    }
}

void Skill::drawImpact(Armature& missile, HitId hitId) {
    const Point p = data_.targetPos;
    const Point low = targetLow();
    using enum HitId;
    switch (hitId) {
    case Fire:
        // The fireball has landed, so the pointer is dropped; otherwise sendFireball could launch
        // it a second time.
        projectile_ = nullptr;
        shatter(missile, p);
        break;
    case Night:
        removeArmature(missile);
        playNormalAttackPengZhuang(hitId, p);
        break;
    case Lightning:
        playSound("SHANDIAN_ATTACKHIT");
        shatter(missile, p);
        break;
    case Spore1:
    case Spore2:
    case Spore3:
        playSound("MOGU_ATTACKHIT");
        removeArmature(missile);
        // The spore's burst has two parts: this armature behind the pets and the particles in
        // front of them.
        Effect("mogutx", *data_.effectLayer, behind).at(low).playOut("pengzhuang1");
        playNormalAttackPengZhuang(hitId, low);
        break;
    case Bubble1:
    case Bubble2:
    case Bubble3:
        playSound("RENYU_ATTACKHIT");
        removeArmature(missile);
        playNormalAttackPengZhuang(hitId, low);
        break;
    case Tree:
        removeArmature(missile);
        Effect(data_.effectArmatureName, *data_.effectLayer, before).at(low).playOut("pengzhuang");
        break;
    case Bat:
        playNormalAttackPengZhuang(hitId, low);
        removeArmature(missile);
        break;
    case Shadow:
    case LastShadow:
        playNormalAttackPengZhuang(hitId, low);
        removeBatPuTong1(missile);
        break;
    case WitchBolt1:
    case WitchBolt2:
    case WitchBolt3:
        removeArmature(missile);
        Effect("nvwutx", *data_.effectLayer, behind)
            .at({low.x + targetSize().width / 2, low.y})
            .playOut("pengzhuang1");
        addBurst(witchBurst, *data_.effectLayer, low, before);
        break;
    case XiXue: {
        // The burst is lowered by half of both heights together: a foe of 100 and a missile of 60
        // give 80.
        const float drop = (targetSize().height + missile.getContentSize().height) / 2;
        shatter(missile, p - Point{0, drop});
        break;
    }
    case Arrow1:
    case Arrow2: {
        const bool first = hitId == Arrow1;
        // The first two arrows only graze the foe. The third gets its reaction through hitPoJia.
        graze();
        if (first)
            log::info("破甲1 {} {}", toInt(hitId), foe().getCurrentMovementID());
        else
            log::info("破甲2 {} {}", toInt(hitId), foe().getCurrentMovementID());
        shatter(missile, p, first ? "pengzhuang1" : "pengzhuang2");
        break;
    }
    case HellBolt:
    case LastHellBolt:
        // The last bolt does not graze, as hitDiYuLeiGuang takes over from it.
        if (hitId == HellBolt)
            graze();
        removeArmature(missile);
        Effect("nvwutx", *data_.effectLayer, behind)
            .scale(0.8f)
            .at({p.x + targetSize().width / 2, p.y})
            .playOut("pengzhuang1");
        addBurst(witchBurst, *data_.effectLayer, p, before)->setScale(0.8f);
        break;
    default: break;
    }
}

// Adds the particle part of an impact, in front of the pets. An id without particles here simply
// adds nothing.
void Skill::playNormalAttackPengZhuang(HitId kind, Point point) {
    const auto burst = [&](std::string_view file) { addBurst(file, *data_.effectLayer, point, before); };
    using enum HitId;
    switch (kind) {
    case Night:
        burst("anchonggongji.plist");
        burst("anchonggongji1.plist");
        break;
    case Spore1:
    case Spore2:
    case Spore3: burst("mgpengzhuang.plist"); break;
    case Bubble1:
    case Bubble2:
    case Bubble3: burst("shayugongji2.plist"); break;
    case Bat:
    case Shadow:
    case LastShadow: burst("bfpengzhuang.plist"); break;
    default: break;
    }
}

} // namespace tilewander
