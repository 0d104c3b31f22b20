/*
 * Checks which skill texts a player can read for a pet and for a monster held under a finger, then
 * how the card behind them dims the screen and turns its arrow. The first two tests open the real
 * popups and pass the record's skills to expectStacked, which finds labels by their exact text.
 * The expected texts are built from SkillConfig, so a reworded skill does not break a test. The
 * last two tests create SkillDetailLayout directly around a picture placed on the page.
 */
#include "Scenes/SkillDetailLayout.h"

#include "Classes/OnAPage.h"
#include "Core/Lang.h"
#include "Scenes/CustomDataLayer.h"
#include "Scenes/Popup/SkillDetailLayer.h"
#include "config/MonsterConfig.h"
#include "config/PetConfig.h"
#include "config/PveConfig.h"
#include "config/SkillConfig.h"
#include "engine/render/Image.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"

#include <optional>

namespace tilewander {
namespace {

class SkillDetail : public OnAPage {
protected:
    /// The height of the label on show with this text.
    std::optional<float> heightOf(const std::string& text) const {
        // The first label with exactly this text wins, so two skills with the same wording would
        // report one height.
        for (const auto* label : game.findAll<ui::Label>())
            if (label->getText() == text)
                return label->getWorldPosition().y;
        return std::nullopt;
    }

    /// Each skill's text is on show for the first `shown`, top to bottom, and not for the rest.
    void expectStacked(const std::vector<SkillId>& skills, std::size_t shown, int level, bool byOwnLevel) {
        // World y grows upwards, so each text must have a smaller y than the one before it. The
        // huge start value lets the first text pass.
        float above = 1e9f;
        for (std::size_t index = 0; index < skills.size(); ++index) {
            const std::string text = SkillConfig::getByTag(skills[index])->getContext(level, byOwnLevel);
            const auto height = heightOf(text);
            // Presence must match the index both ways: with shown at 2, the texts at index 0 and 1
            // must be found and the one at index 2 must not. A failed ASSERT leaves only this
            // helper, and the calling test carries on.
            ASSERT_EQ(height.has_value(), index < shown) << "skill " << index + 1 << " at level " << level;
            if (!height)
                continue;
            EXPECT_LT(*height, above) << "skill " << index + 1 << " stands below the one before";
            above = *height;
        }
    }
};

TEST_F(SkillDetail, ShowsThePetsSecondSkillFromLevel20AndItsThirdFromLevel40) {
    // The pet is looked up by its number of skills, not by a fixed id, so the tables may change.
    // The last match is kept, and the ASSERT stops the test before a null pet is used.
    PetConfig* pet = nullptr;
    for (PetConfig* candidate : PetConfig::all())
        if (candidate->skills.size() == 3)
            pet = candidate;
    ASSERT_TRUE(pet);
    // Level 19 is the last one with a single text, while 20 and 40 are the first levels with two
    // and three.
    for (const auto& [level, shown] : {std::pair{19, 1u}, {20, 2u}, {40, 3u}}) {
        pet->setPetLevel(level);
        ASSERT_EQ(pet->getPetLevel(), level);
        auto* popup = SkillDetailLayer::create("skill.json", pet->id);
        page->addChild(popup, zOrder::popup);
        game.run(popupMotion);
        expectStacked(pet->skills, shown, level, true);
        // The popup has to leave the page before the next round, because heightOf would otherwise
        // find the labels of the old level too.
        popup->removeFromParent();
        game.step();
    }
    EXPECT_FALSE(SkillDetailLayer::create("skill.json", 9999)) << "an unknown pet";
}

TEST_F(SkillDetail, ShowsBothSkillsOfAHeldMonsterWhateverItsLevelUntilTheFingerLifts) {
    int levelId = 0;
    const MonsterConfig* monster = nullptr;
    // The search takes the first monster with two skills and a level below 20, and the test on
    // monster keeps later ones from replacing it. A pet of that level would show one skill, so
    // seeing both proves that the pets' limits do not apply here.
    for (const PveConfig* level : PveConfig::all())
        for (const int monsterId : level->monsters)
            if (const auto* candidate = MonsterConfig::getByTag(monsterId);
                !monster && candidate && candidate->skills.size() == 2 && candidate->level < 20) {
                monster = candidate;
                // The level is kept with the monster, since its popup is where the monster's icon
                // can be pressed.
                levelId = level->id;
            }
    ASSERT_TRUE(monster);
    auto* begin = CustomDataLayer::create();
    begin->setCustomTag(levelId);
    begin->initPopup("begin.json");
    page->addChild(begin, zOrder::popup);
    game.run(popupMotion);

    const auto* icon = game.findByTag(monster->id);
    // A press without a release keeps the finger down; a tap would lift it before the card could
    // be looked at.
    game.press(icon->getWorldBoundingBox().centre());
    game.run(0.1f);
    ASSERT_TRUE(game.tryFind("skill_detail"));
    expectStacked(monster->skills, 2, monster->level, false);
    game.release();
    EXPECT_FALSE(game.tryFind("skill_detail"));
}

TEST_F(SkillDetail, DimsTheWholeScreenAroundAHeldMonstersCard) {
    // A white layer over the whole visible area gives each corner a known brightness, so any
    // dimming can be read from a single colour channel.
    auto* light = ColorLayer::create({255, 255, 255, 255}, Director::instance().getVisibleRect().size);
    light->setPosition(Director::instance().getVisibleRect().origin);
    page->addChild(light);
    const MonsterConfig* monster = MonsterConfig::all().front();
    auto* held = ui::ImageView::create("skill_1.png");
    held->setPosition({320, 800});
    page->addChild(held);
    game.step();
    const Image before = game.capture();
    // The card is not added to the page here, so the second picture is darker only if create puts
    // it on show by itself.
    ASSERT_TRUE(SkillDetailLayout::create(monster, nullptr, held));
    game.step();
    const Image dimmed = game.capture();

    // The screen's four corners, far from the card.
    for (const auto& [x, y] : {std::pair{2, 2},
                               {before.width - 3, 2},
                               {2, before.height - 3},
                               {before.width - 3, before.height - 3}}) {
        // The first check proves that the corner was white to begin with. The second asks for less
        // than 127, as 255 / 2 is an integer division.
        EXPECT_EQ(before.at(x, y).r, 255);
        EXPECT_LT(dimmed.at(x, y).r, 255 / 2) << x << "," << y;
    }
}

TEST_F(SkillDetail, PointsItsArrowFurtherRightAndMirroredForTheLastEnemies) {
    auto* held = ui::ImageView::create("skill_1.png");
    page->addChild(held);
    auto* detail = SkillDetailLayout::create(MonsterConfig::all().front(), nullptr, held);
    ASSERT_TRUE(detail);
    auto* arrow = static_cast<ui::Widget*>(detail->getChildByTag(10))->tryFind("arrow_down");
    // Position 1 is the baseline for both the offset and the scale.
    detail->setArrowUpPos(1);
    const float first = arrow->getPosition().x;
    const float scale = arrow->getScaleX();
    detail->setArrowUpPos(5);
    EXPECT_FLOAT_EQ(arrow->getPosition().x - first, 260);
    EXPECT_FLOAT_EQ(arrow->getScaleX(), -scale);
    // Going back to 2 after 5 shows that the mirroring is undone and that offsets are counted from
    // the baseline, not added to the last position.
    detail->setArrowUpPos(2);
    EXPECT_FLOAT_EQ(arrow->getPosition().x - first, 70);
    EXPECT_FLOAT_EQ(arrow->getScaleX(), scale);
}

} // namespace
} // namespace tilewander
