/*
 * Plays what a pet casts on itself: a heal, a shield, a strength boost and the auras of passives.
 * The first three play a one-shot armature whose end calls an attackEvent method, and that removes
 * the armature and calls finishCast. Shield and boost sit in LastingEffect slots of the owner, and
 * their looping marks are added only when apply returns true. The passives take another path: they
 * set the owner's last debuff type, then loop auras that remove themselves once it is None.
 */
#include "Core/MusicEngine.h"
#include "Objects/Pet.h"
#include "Objects/Skill.h"
#include "Scenes/GameScene/GameScene.h"
#include "engine/text/GlyphLabel.h"

#include <fmt/core.h>

namespace tilewander {
namespace {

constexpr Size healGlyph{22, 32};
constexpr float kindTwoShift = 15;

} // namespace

// The mark is placed in the attacker's own space, so `drop` is a distance below the attacker's
// origin and not a point on the scene.
Effect Skill::markOnSelf(std::string_view armature, int z, float drop) const {
    return Effect(armature, *data_.attacker, z).tag(buffTag).at({0, -drop});
}

// Only NvWu uses the caller's point. The others sit half their height down, and GuangChong 15 to
// the side as well: at a height of 120 that gives {15, -60}.
Point Skill::auraPlace(Point onWitch) const {
    const float height = ownSize().height;
    switch (data_.petKind) {
    case PetType::GuangChong: return {kindTwoShift, -height / 2};
    case PetType::NvWu: return onWitch;
    default: return {0, -height / 2};
    }
}

Point Skill::witchWaist(float x) const {
    return {x, -ownSize().height / 6};
}

// The heal: a fountain that lifts the caster's life, with the amount in green.

void Skill::prepareForBuXue() {
    playSound("BU_XUE");
    const int heal =
        static_cast<int>(rules::skillValue(coefficientsOf(SkillId::BuXue), owner_.casterOf(SkillId::BuXue)));
    Effect fountain =
        effect("huixue").anchor({0.5f, 0.15f}).at(data_.attackerPos - Point{0, ownSize().height / 2 - 20});
    // The amount replaces the picture of this bone, so it moves with the fountain. If the armature
    // lacks the bone, only the number is missing and the heal still counts.
    if (Bone* figure = fountain.get()->getBone("Layer7")) {
        // ':' is the plus sign of this strip.
        auto* label = GlyphLabel::create(fmt::format(":{}", heal), "firenum.png", healGlyph);
        label->setAnchorPoint({0.4f, 0.5f});
        figure->setDisplay(label);
        figure->showDisplay(0);
    }
    fountain.playOnce("huixueguang").then([this, &cast = *fountain.get()] { attackEventBuXue(cast); });
    // The bar is told at once, with the sign turned, while finishCast waits for the end of the
    // fountain.
    scene_->currentBloodBar(data_.side, -heal, false, SkillId::BuXue);
}

void Skill::attackEventBuXue(Armature& cast) {
    removeArmature(cast);
    finishCast();
}

// The shield: a hard skin that turns part of every blow.

void Skill::prepareForJianRen() {
    const float half = ownSize().height / 2;
    markOnSelf("jianren", 0, half).playOut("shifa1");
    // Two copies play different movements at the same time. Only this one carries the callback, so
    // the cast ends once.
    Effect cast = markOnSelf("jianren", 0, half);
    cast.playOnce("shifa2").then([this, &held = *cast.get()] { attackEventJianRen(held); });
    playSound("BU_XUE");
}

void Skill::attackEventJianRen(Armature& cast) {
    LastingEffect& shield = owner_.shield();
    // When apply returns false no further pair of marks is added, but the cast must still end
    // through the lines below.
    if (shield.apply(SkillId::JianRen, round())) {
        const Point place = auraPlace({0, -ownSize().height / 2});
        for (const auto& [z, movement] : {std::pair{0, "debuff1"}, {before, "debuff2"}})
            showWhileOn(owner_, shield, markOnSelf("jianren", z).anchor({0.5f, 0.6f}).at(place), movement);
    }
    owner_.standby();
    removeArmature(cast);
    finishCast();
}

// Gathering strength: the caster's blows grow heavier for a while.

void Skill::prepareForXuShi() {
    Effect cast = effect("xushi").anchor({0.45f, 0.3f});
    cast.playOnce("shifa").then([this, &held = *cast.get()] { attackEventXuShi(held); });
}

void Skill::attackEventXuShi(Armature& cast) {
    LastingEffect& boost = owner_.boost();
    if (boost.apply(SkillId::XuShi, round())) {
        const float x = data_.petKind == PetType::GuangChong ? kindTwoShift : 0;
        showWhileOn(owner_, boost, markOnSelf("xushi", before).at({x, 0}), "debuff");
    }
    removeArmature(cast);
    finishCast();
}

// The auras of the always-on passives, which show as long as their owner keeps them.

void Skill::keepAura(Effect aura, std::string_view movement) {
    // The check runs when the movement calls back, so an aura can outlast its flag by part of a
    // pass. Any type but None keeps it alive, not just the one it was started for.
    aura.loop(movement, [this](Armature& armature) {
        if (owner_.getLastDebuffType() == SkillId::None)
            removeArmature(armature);
    });
}

void Skill::playQiangZhuang() {
    // The type is set before the auras start, because keepAura removes an aura that finds None.
    owner_.setLastDebuffType(SkillId::QiangZhuang);
    const Point place = auraPlace(witchWaist(kindTwoShift));
    markOnSelf("qiangzhuang", 0).at(place).playOut("shifa1");
    // The lasting pair waits for this opening movement. `place` is captured by value, as the
    // callback runs after this method has returned.
    markOnSelf("qiangzhuang", before).anchor({0.5f, 0.1f}).at(place).playOut("shifa2").then([this, place] {
        keepAura(markOnSelf("qiangzhuang", 0).at(place), "debuff1");
        keepAura(markOnSelf("qiangzhuang", before).anchor({0.5f, 0.1f}).at(place), "debuff2");
    });
}

void Skill::playTieBi() {
    owner_.setLastDebuffType(SkillId::TieBi);
    const float x = data_.petKind == PetType::GuangChong ? kindTwoShift : 0;
    keepAura(markOnSelf("tiebi", before).at({x, 0}), "tiebi");
}

void Skill::playWuMian() {
    owner_.setLastDebuffType(SkillId::WuMian);
    playImmunity("wumian");
}

void Skill::playMoMian() {
    owner_.setLastDebuffType(SkillId::MoMian);
    playImmunity("momian");
}

void Skill::playImmunity(std::string_view armature) {
    const bool shifted = data_.petKind == PetType::GuangChong;
    const float x = shifted ? kindTwoShift : 0;
    keepAura(markOnSelf(armature, before).at({x, 0}), armature);
    keepAura(markOnSelf(armature, 0).at({x, -ownSize().height / 2}), "faguang");
}

void Skill::playShenDun() {
    owner_.setLastDebuffType(SkillId::ShenDun);
    const bool turned = owner_.getRotationY() != 0;
    Effect glow = markOnSelf("shendun", 0).mirrored(turned).at(auraPlace(witchWaist(0)));
    const float x = data_.petKind == PetType::GuangChong ? kindTwoShift : 0;
    // The shield's height comes from the glow's content size, so the glow has to be made first.
    Effect shield =
        markOnSelf("shendun", before).mirrored(turned).at({x, glow.get()->getContentSize().height / 2});
    keepAura(shield, "shenduan");
    keepAura(glow, "faguang");
}

} // namespace tilewander
