/*
 * Turns ids, stages and attack types into picture file names, by fixed names, a number pattern or
 * the prop table.
 */
#include "Widgets/Pictures.h"

#include "Core/Lang.h"
#include "config/PropConfig.h"

#include <algorithm>
#include <array>

namespace tilewander {

std::string itemPicture(ItemId item) {
    switch (item) {
    case ItemId::Coin: return "res_coin.png";
    case ItemId::Power: return "power_icon.png";
    case ItemId::Diamond: return "res_dimond.png";
    case ItemId::PetExp: return "oneExp.png";
    default: break;
    }
    // Only items without a fixed picture reach the table, where a missing record gives an empty
    // name.
    const PropConfig* record = PropConfig::getByTag(item);
    return record ? record->getPicture() : std::string{};
}

std::string stageStarPicture(int stage) {
    constexpr std::array stars{"baisexingxing.png", "lvsexingxing.png", "lansexingxing.png",
                               "zisexingxing.png", "chengsexingxing.png"};
    // Clamping before the subtraction keeps the index within 0 to 4: stage 0 gives the first star
    // and stage 9 the last.
    return stars[std::clamp<int>(stage, 1, stars.size()) - 1];
}

std::string attackTypePicture(AttackType type) {
    switch (type) {
    case AttackType::Scissors: return "jiandao.png";
    case AttackType::Paper: return "bu.png";
    // Rock shares the final return, which also serves a value outside the enum.
    case AttackType::Rock: break;
    }
    return "shitou.png";
}

std::string petPortrait(int petId) {
    return Lang::format("pet_image%d.png", petId);
}

std::string skillPicture(SkillId skill) {
    return Lang::format("skill_%d.png", skill);
}

} // namespace tilewander
