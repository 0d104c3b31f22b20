#include "Scenes/Popup/PreWarTipLayer.h"

#include "Core/Lang.h"
#include "Scenes/Popup/EvenLines.h"
#include "Widgets/UIButtonHelper.h"
#include "config/MonsterConfig.h"
#include "config/PetConfig.h"
#include "engine/ui/ImageView.h"

#include <array>

namespace tilewander {
namespace {

constexpr float iconScale = 1.2f; // fills the 120-unit slot inside its rim
/// The size of the advice's box and letters under the attack types, in the layout.
constexpr float adviceWidth = 440;
constexpr float adviceFont = 22;
constexpr std::array typeMarks{"shitou", "jiandao", "bu"};

const char* typeName(AttackType type) {
    switch (type) {
    case AttackType::Rock: return "石头";
    case AttackType::Scissors: return "剪刀";
    default: return "布";
    }
}

void showPortrait(ui::Widget& layout, std::string_view name, int res) {
    auto* icon = layout.find<ui::ImageView>(name);
    icon->setPicture(Lang::format("pet_icon%d.png", res));
    icon->setScale(iconScale);
}

/// Shows the mark of `type` among the three that end in `side`.
void showTypeMark(ui::Widget& layout, AttackType type, int side) {
    for (std::size_t i = 0; i < typeMarks.size(); ++i)
        layout.setVisibleOf(Lang::format("%s%d", typeMarks[i], side),
                            static_cast<int>(type) == static_cast<int>(i));
}

} // namespace

void PreWarTipLayer::initPopup(std::string_view layoutFile) {
    PopupBaseLayer::initPopup(layoutFile);
    for (const auto* name : {"changeBtn", "upgradeBtn"})
        wireButton(*getLayout(), name, [this, name] { invokeSelector(getLayout()->find(name)); });
}

void PreWarTipLayer::initData(int kind, int petId, int monsterId) {
    setTag(kind);
    const auto* pet = PetConfig::getByTag(petId);
    const auto* monster = MonsterConfig::getByTag(monsterId);
    if (!pet || !monster)
        return;
    auto& layout = *getLayout();
    showPortrait(layout, "pet", pet->res);
    showPortrait(layout, "monster", static_cast<int>(monster->res));
    layout.setTextOf("level1", Lang::format("等级：%d", pet->getPetLevel()));
    layout.setTextOf("level2", Lang::format("等级：%d", monster->level));

    const bool byType = kind == BeatenToChange || kind == WeakToUpgrade;
    layout.setVisibleOf("Panel_1", byType);
    layout.setVisibleOf("Panel_2", !byType);
    // The button does what the words advise: only the last kind says to grow the pet, the others to change
    // it.
    const bool toUpgrade = kind == WeakToUpgrade;
    layout.setVisibleOf("changeBtn", !toUpgrade);
    layout.setVisibleOf("upgradeBtn", toUpgrade);
    if (byType) {
        showTypeMark(layout, pet->attackType, 1);
        showTypeMark(layout, monster->attackType, 2);
    }
    if (kind == WeakToChange || kind == WeakToChangeAgain)
        layout.setTextOf("Label2", "您当前的宠物等级过低，建议更换宠物！");
    else if (kind == BeatenToChange)
        showInEvenLines(
            *layout.find<ui::Label>("Label1"),
            Lang::format("您当前宠物是%s属性，被对手克制，建议更换宠物！", typeName(pet->attackType)),
            adviceFont, adviceWidth);
    else if (kind == WeakToUpgrade)
        showInEvenLines(*layout.find<ui::Label>("Label1"), "您当前的宠物等级过低，建议升级后再来挑战！",
                        adviceFont, adviceWidth);
}

} // namespace tilewander
