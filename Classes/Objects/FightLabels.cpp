/*
 * Shows short-lived pictures and numbers over a layer, and a lasting label for expected damage.
 * Status tips and damage numbers both go through `floatUp`, which adds a hidden node, reveals it
 * with a pulse, lets it rise and fade, and has it remove itself, so callers keep no pointer.
 * `EnergyLabel` shares the pulse but stays on screen and guards against overlapping ones.
 */
#include "Objects/FightLabels.h"

#include "Core/MusicEngine.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace tilewander {
namespace {

struct StatusTip {
    int id;
    std::string_view picture;
    bool delayed = false; ///< Waits for the damage number to rise first.
    bool clangs = false;
};

constexpr std::array statusTips{
    StatusTip{toInt(SkillId::PoJia), "DefDown.png", true},
    StatusTip{toInt(SkillId::JiYun), "JiYun.png", true},
    StatusTip{toInt(SkillId::CanFei), "AtkDown.png"},
    StatusTip{toInt(SkillId::DuGong), "ZhongDuJianXue.png", true},
    StatusTip{toInt(SkillId::AttackUp), "AtkUp.png"},
    StatusTip{toInt(SkillId::JianRen), "JianRenGeDang.png", true, true},
    StatusTip{toInt(SkillId::LifeUp), "ShengMingQiangHua.png"},
    StatusTip{toInt(SkillId::XuShi), "XuShiQiangGong.png"},
    StatusTip{toInt(SkillId::XuanYun), "XuanYun.png", true},
    StatusTip{toInt(SkillId::DefenceUp), "DefUp.png"},
    StatusTip{toInt(SkillId::HardShell), "DefUp.png"},
    StatusTip{toInt(SkillId::TieBi), "TieBiMianYi.png", true, true},
    StatusTip{toInt(SkillId::WuMian), "WuLiMianYi.png", true, true},
    StatusTip{toInt(SkillId::MoMian), "MoFaMianYi.png", true, true},
    StatusTip{toInt(SkillId::ShenDun), "ShenDunMianYi.png", true, true},
    StatusTip{immunityTip(SkillId::JiYun), "JiYunMianYi.png", true},
    StatusTip{immunityTip(SkillId::DuGong), "ZhongDuMianYi.png", true},
    StatusTip{immunityTip(SkillId::XuanYun), "XuanYunMianYi.png", true},
    StatusTip{immunityTip(SkillId::CuiMian), "CuiMianMianYi.png", true},
};
// Stands in for an id that has no entry in the table, so that a tip always has a picture name.
constexpr StatusTip blankTip{0, "NULL.png"};

// Doubling and then halving returns the node to its own scale after 0.2 seconds; `show` is what
// reveals nodes made invisible.
ActionPtr pulse() {
    return sequence(show(), scaleBy(0.1f, 2), scaleBy(0.1f, 0.5f));
}

void floatUp(Node& layer, Node* node, Point position, int z, float wait) {
    node->setAnchorPoint(centred);
    node->setPosition(position);
    node->setVisible(false);
    layer.addChild(node, z);
    // Without a wait the node lasts 1.2 seconds: 0.2 pulsing, 0.5 still, 0.5 rising and fading.
    node->runAction(sequence(delay(wait), pulse(), delay(0.5f),
                             together(fadeOut(0.5f), moveBy(0.5f, {0, 30})), removeSelf()));
}

} // namespace

void floatStatusTip(Node& layer, int id, Point position) {
    const auto found = std::ranges::find(statusTips, id, &StatusTip::id);
    const StatusTip& tip = found == statusTips.end() ? blankTip : *found;
    // The sound plays at once, even when the tip itself waits half a second.
    if (tip.clangs)
        playSound("JIAN_REN");
    floatUp(layer, Sprite::createWithSpriteFrameName(tip.picture), position, 9, tip.delayed ? 0.5f : 0);
}

void floatInjuredNum(Node& layer, int damage, Point position) {
    if (damage == 0)
        return;
    // The strip draws ';' as a minus sign and ':' as a plus.
    const std::string text = damage > 0 ? fmt::format(";{}", damage) : fmt::format(":{}", -damage);
    floatUp(layer, GlyphLabel::create(text, "hurtnum.png", {22, 32}), position, 8, 0);
}

EnergyLabel::EnergyLabel() : GlyphLabel(":0", SpriteFrame::named("pet_attack_num.png"), {21, 32}, '0') {
    setAnchorPoint(centred);
    setVisible(false);
}

void EnergyLabel::showDamage(int damage) {
    setString(std::to_string(damage));
    // The text changes on each call, but a new pulse starts only after the last has ended, since
    // overlapping ones could leave the label at the wrong scale. Stopping the pulse early would
    // keep the flag false and block later pulses.
    if (std::exchange(action_over_, false))
        runAction(sequence(pulse(), call([this] { action_over_ = true; })));
}

} // namespace tilewander
