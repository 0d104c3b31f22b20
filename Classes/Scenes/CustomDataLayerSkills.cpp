#include "Scenes/CustomDataLayer.h"

#include "Core/Lang.h"
#include "Core/MusicEngine.h"
#include "Widgets/Pictures.h"
#include "config/MonsterConfig.h"
#include "config/PetConfig.h"
#include "config/SkillConfig.h"
#include "engine/ui/ImageView.h"

#include <algorithm>

namespace tilewander {
namespace {

constexpr float rowHeight = 96;
constexpr float cardPadding = 16;
constexpr float gapOverAnchor = 6;

/// A pet shows its second skill from level 20 and its third from level 40.
std::size_t skillsShown(const PetConfig& pet) {
    constexpr int secondSkillLevel = 20;
    constexpr int thirdSkillLevel = 40;
    const int level = pet.getPetLevel();
    const std::size_t open = 1 + (level >= secondSkillLevel ? 1 : 0) + (level >= thirdSkillLevel ? 1 : 0);
    return std::min(open, pet.skills.size());
}

} // namespace

// The skills show while the finger is down.
void CustomDataLayer::touchMonsterEvent(ui::Widget& icon, ui::TouchEvent type) {
    if (type == ui::TouchEvent::Began) {
        playSound("BUTTON");
        if (const MonsterConfig* monster = MonsterConfig::getByTag(icon.getTag());
            monster && !monster->skills.empty())
            showSkillCard(icon, monster->skills, monster->level, false);
    } else if (type == ui::TouchEvent::Ended || type == ui::TouchEvent::Cancelled) {
        hideSkillCard();
    }
}

void CustomDataLayer::touchPetEvent(ui::TouchEvent type) {
    const PetConfig* pet = PetConfig::getByTag(shownPet_);
    if (type == ui::TouchEvent::Began && pet && !pet->skills.empty()) {
        playSound("BUTTON");
        const std::vector<SkillId> skills(pet->skills.begin(), pet->skills.begin() + skillsShown(*pet));
        showSkillCard(*getLayout()->find("skillDetail"), skills, pet->getPetLevel(), true);
    } else if (type == ui::TouchEvent::Ended || type == ui::TouchEvent::Cancelled) {
        hideSkillCard();
    }
}

void CustomDataLayer::showSkillCard(const ui::Widget& anchor, const std::vector<SkillId>& skills, int level,
                                    bool byOwnLevel) {
    auto& layout = *getLayout();
    auto& card = *layout.find("skillCard");
    const std::size_t rows = std::min<std::size_t>(skills.size(), 3);
    const Size size{card.getContentSize().width, cardPadding * 2 + rowHeight * static_cast<float>(rows)};
    card.setContentSize(size);
    layout.find("skillBg")->setContentSize(size);
    layout.find("skillBg")->setPosition(size.centre());

    for (std::size_t row = 1; row <= 3; ++row) {
        auto& line = *layout.find(Lang::format("skillRow%d", row));
        line.setVisible(row <= rows);
        if (row > rows)
            continue;
        line.setPositionY(size.height - cardPadding - rowHeight * static_cast<float>(row));
        const SkillConfig* skill = SkillConfig::getByTag(skills[row - 1]);
        layout.setPictureOf(Lang::format("skillIcon%d", row), skillPicture(skills[row - 1]));
        layout.setTextOf(Lang::format("skillText%d", row), skill ? skill->getContext(level, byOwnLevel) : "");
    }

    // The card stands over the picture, its arrow pointing down at it, and inside the popup.
    Node& parent = *card.getParent();
    const Rect target = anchor.getWorldBoundingBox();
    const Point top = parent.convertToNodeSpace({target.centre().x, target.top()});
    const float halfWidth = size.width / 2;
    const float parentWidth = parent.getContentSize().width;
    const float left = std::clamp(top.x - halfWidth, 0.f, std::max(0.f, parentWidth - size.width));
    card.setPosition({left, top.y + gapOverAnchor});
    layout.find("arrow_down")->setPositionX(top.x - left);
    card.setVisible(true);
}

void CustomDataLayer::hideSkillCard() {
    getLayout()->setVisibleOf("skillCard", false);
}

} // namespace tilewander
