/*
 * Covers the training price rule and a set of popups: skill training, sweeping, pet upgrade, the
 * skill list and the advice before a battle. Popups are created by hand here: they are given their
 * data and their layout, added to the page and run until their motion ends. The tests then press
 * buttons and compare stocks, levels and texts. Those that loop over cases remove the popup or
 * node at the end of each round, so that lookups by name reach the next one.
 */
#include "Classes/OnAPage.h"
#include "Core/Lang.h"
#include "Rules/PetGrowth.h"
#include "Rules/Prices.h"
#include "Rules/Training.h"
#include "Scenes/Popup/PetUpgradeLayer.h"
#include "Scenes/Popup/PreWarTipLayer.h"
#include "Scenes/Popup/SkillDetailNode.h"
#include "Scenes/Popup/SkillUpgradeLayer.h"
#include "Scenes/Popup/WipeDataLayer.h"
#include "Scenes/Popup/WipeLayer.h"
#include "Widgets/TipLayer.h"
#include "config/MonsterConfig.h"
#include "config/PetConfig.h"
#include "config/PropConfig.h"
#include "config/SkillConfig.h"

#include <algorithm>
#include <array>

namespace tilewander {
namespace {

TEST(TrainingCost, BooksComeEveryTenLevelsAndDearerBooksCostMoreCoins) {
    struct Case {
        int level, bookId, books, coins;
    };
    // Books are the level divided by ten without the remainder, so level 9 needs none and level 25
    // needs 2. Coins grow with the level: 100 for each level with book 2001 and 300 with 2003,
    // hence 25 × 300 = 7500.
    for (const Case c :
         {Case{1, 2001, 0, 100}, Case{9, 2001, 0, 900}, Case{10, 2001, 1, 1000}, Case{25, 2003, 2, 7500}}) {
        const rules::TrainingCost cost = rules::trainingCost(c.level, c.bookId);
        EXPECT_EQ(cost.books, c.books) << c.level;
        EXPECT_EQ(cost.coins, c.coins) << c.level;
    }
}

class Training : public OnAPage {
protected:
    // Picks the first skill that is trained with books. The first star goes from the iterator to
    // the stored pointer and the second to the skill, so the list has to contain such a skill.
    Training()
        : skill(**std::ranges::find_if(SkillConfig::all(),
                                       [](const SkillConfig* s) { return s->propId != ItemId::None; })) {
        // The level is set before the popup is made, and it matches the level from which the
        // expected cost is computed.
        skill.setLevel(level);
        auto* popup = SkillUpgradeLayer::create();
        popup->initSkillId(skill.id);
        popup->initPopup("skillUpgrade.json");
        page->addChild(popup);
        game.run(popupMotion);
    }

    // Sets the stocks outright and does not add to them, so each case starts from known counts.
    void give(int books, int coins) {
        PropConfig::getByTag(skill.propId)->setItemNum(books);
        profile.setCoin(coins);
    }

    static constexpr int level = 20;
    SkillConfig& skill;
    // Declared after the skill because its initialiser reads the skill's book.
    const rules::TrainingCost cost = rules::trainingCost(level, static_cast<int>(skill.propId));
};

TEST_F(Training, TakesNothingWhenBooksOrCoinsAreShort) {
    struct Case {
        int books, coins;
        const char* tip;
    };
    // Each case is short by one of one thing and has the full price of the other, so the tip can
    // only come from that shortage.
    for (const Case c :
         {Case{cost.books - 1, cost.coins, "不足"}, Case{cost.books, cost.coins - 1, "金币不足"}}) {
        give(c.books, c.coins);
        game.tap("upgradeBtn");
        game.run(popupMotion);
        EXPECT_TRUE(game.showsText(c.tip));
        EXPECT_EQ(skill.getLevel(), level);
        EXPECT_EQ(PropConfig::countOf(skill.propId), c.books);
        EXPECT_EQ(profile.getCoin(), c.coins);
        // The tip is closed so that it neither covers the button nor answers for the next case.
        game.find<TipLayer>()->closePopup();
        game.run(1);
    }
}

TEST_F(Training, PaysBothAndRaisesTheSkill) {
    // The 5 spare coins must remain, which shows that the price is taken exactly and once.
    give(cost.books, cost.coins + 5);
    game.tap("upgradeBtn");
    EXPECT_EQ(skill.getLevel(), level + 1);
    EXPECT_EQ(PropConfig::countOf(skill.propId), 0);
    EXPECT_EQ(profile.getCoin(), 5);
    // The skill is now at 21, and the popup already shows 22 as the next level to train to.
    EXPECT_TRUE(game.showsText(Lang::format("Lv.%d", level + 2)));
}

class Sweeping : public OnAPage {
protected:
    Sweeping() {
        auto* popup = WipeLayer::create();
        popup->initCustomTag(1);
        popup->initPopup("wipe.json");
        page->addChild(popup);
        game.run(popupMotion);
    }
    static void setTickets(int count) { PropConfig::getByTag(ItemId::SweepTicket)->setItemNum(count); }
};

TEST_F(Sweeping, TenSweepsNeedTenTicketsCountedAtThePress) {
    // The popup is already open when the tickets are set, so a count remembered from its opening
    // would not do.
    setTickets(9);
    game.tap("clean10Btn");
    game.run(popupMotion);
    EXPECT_TRUE(game.showsText("扫档卷不足"));
    EXPECT_EQ(PropConfig::countOf(ItemId::SweepTicket), 9);
    EXPECT_FALSE(game.tryFind<WipeDataLayer>());
}

TEST_F(Sweeping, WithoutTheStaminaOfASweepItOffersStaminaAndTakesNoTicket) {
    setTickets(3);
    // One below the price of a sweep, with tickets to spare, so stamina alone stops it.
    profile.setPower(rules::staminaCost(1) - 1);
    game.tap("clean1Btn");
    EXPECT_EQ(PropConfig::countOf(ItemId::SweepTicket), 3);
    EXPECT_FALSE(game.tryFind<WipeDataLayer>());
    EXPECT_TRUE(game.tryFind<TipLayer>());
}

TEST_F(Sweeping, ASweepTakesItsTicketsAndOpensTheRewards) {
    setTickets(3);
    // Exactly the stamina of one sweep, so that the sweep must leave 0.
    profile.setPower(rules::staminaCost(1));
    game.tap("clean1Btn");
    EXPECT_EQ(PropConfig::countOf(ItemId::SweepTicket), 2);
    EXPECT_TRUE(game.tryFind<WipeDataLayer>());
    EXPECT_TRUE(game.showsText("拥有扫荡券:×2"));
    EXPECT_EQ(profile.getPower(), 0);
}

using PetUpgrade = OnAPage;

TEST_F(PetUpgrade, ShowsTheGainedValuesWithoutTouchingThePet) {
    PetConfig& pet = *PetConfig::getByTag(profile.getCurPetTag());
    struct Case {
        int level, after;
    };
    // A gain of 3 takes level 5 to 8, but one below the highest level it is cut off at the
    // highest.
    for (const Case c : {Case{5, 8}, Case{rules::maxPetLevel - 1, rules::maxPetLevel}}) {
        pet.setPetLevel(c.level);
        profile.setDeltaLevel(3);
        auto* popup = PetUpgradeLayer::create();
        popup->initData(3);
        // The gain is handed over by initData, so the profile's own count is already cleared
        // before the layout is loaded.
        EXPECT_EQ(profile.getDeltaLevel(), 0) << "the popup takes the gain over";
        popup->initPopup("upgrade.json");
        page->addChild(popup);
        game.run(2);
        // The pet keeps the level it was given; the higher values are only computed for display.
        EXPECT_EQ(pet.getPetLevel(), c.level);
        EXPECT_TRUE(game.showsText(std::to_string(pet.getPetHpByLevel(c.after)))) << c.level;
        popup->closePopup();
        game.run(1);
    }
}

TEST_F(PetUpgrade, TheCoverClosesItOnlyOnceTheLastRowHasRisen) {
    // Listening starts before the popup exists, so the zero checked halfway through is a real
    // count.
    Posts resultClosed(Event::closeGameResultLayer);
    auto* popup = PetUpgradeLayer::create();
    popup->initData(1);
    popup->initPopup("upgrade.json");
    page->addChild(popup);
    game.run(1);
    // After one second the rows are still rising, so this tap must be ignored and not remembered
    // for later.
    game.tap(outsidePopups);
    game.run(1);
    EXPECT_TRUE(game.tryFind<PetUpgradeLayer>());
    EXPECT_EQ(resultClosed.count(), 0);

    game.run(1);
    game.tap(outsidePopups);
    // A second tap while the popup is closing must not post the event again.
    game.tap(outsidePopups);
    game.run(1);
    EXPECT_FALSE(game.tryFind<PetUpgradeLayer>());
    EXPECT_EQ(resultClosed.count(), 1);
}

using SkillList = OnAPage;

TEST_F(SkillList, APetShowsASkillMoreAtLevelsTwentyAndForty) {
    PetConfig& pet = *PetConfig::getByTag(profile.getCurPetTag());
    float oneSkill = 0;
    // Level 19 has to come first, because its height is the unit for the rest: two skills must be
    // twice as tall and three skills three times.
    for (const auto& [level, skills] : {std::pair{19, 1}, {20, 2}, {39, 2}, {40, 3}}) {
        pet.setPetLevel(level);
        auto* node = SkillDetailNode::create(pet);
        page->addChild(node);
        game.step();
        const float height = game.find("skillBg")->getContentSize().height;
        if (skills == 1)
            oneSkill = height;
        EXPECT_FLOAT_EQ(height, oneSkill * static_cast<float>(skills)) << level;
        // Without this the next lookup of skillBg could find the old node.
        node->removeFromParent();
    }
}

class PreWarTip : public OnAPage {
protected:
    // The layout is loaded before the data here, the other way round from the upgrade popup above.
    // The reference returned stays valid only while the popup is on the page.
    PreWarTipLayer& open(int kind) {
        auto* popup = PreWarTipLayer::create();
        popup->initPopup("preWarTip.json");
        popup->initData(kind, pet.id, monster.id);
        page->addChild(popup);
        game.run(popupMotion);
        return *popup;
    }

    PetConfig& pet = *PetConfig::getByTag(profile.getCurPetTag());
    const MonsterConfig& monster = *MonsterConfig::all().front();
};

TEST_F(PreWarTip, EachKindShowsItsAdviceAndButton) {
    struct Case {
        int kind;
        const char* panel;
        const char* button;
        std::string words;
    };
    // The attack type is used as an index, so its values must run from 0 to 2 in the order rock,
    // scissors, paper.
    const std::string typeName = std::array{"石头", "剪刀", "布"}[static_cast<int>(pet.attackType)];
    // Each button does what the words advise.
    for (const Case& c : {Case{1, "Panel_2", "changeBtn", "您当前的宠物等级过低，建议更换宠物！"},
                          Case{2, "Panel_1", "changeBtn", "您当前宠物是" + typeName + "属性"},
                          Case{3, "Panel_2", "changeBtn", "您当前的宠物等级过低，建议更换宠物！"},
                          Case{4, "Panel_1", "upgradeBtn", "建议升级后再来挑战"}}) {
        auto& popup = open(c.kind);
        EXPECT_EQ(popup.getTag(), c.kind);
        // Exactly one of the two buttons belongs to a kind, so the one not expected must be
        // absent.
        const char* other = std::string_view(c.button) == "changeBtn" ? "upgradeBtn" : "changeBtn";
        EXPECT_FALSE(game.tryFind(other)) << c.kind;
        EXPECT_TRUE(game.tryFind(c.panel)) << c.kind;
        EXPECT_TRUE(game.showsText(c.words)) << c.kind;
        Node* pressed = nullptr;
        // The callback notes the node it is handed, which must be the pressed button itself. It
        // writes to a local of this round, so the popup is closed before the round ends.
        popup.setSelector([&](Node* sender) { pressed = sender; });
        game.tap(c.button);
        EXPECT_EQ(pressed, game.tryFind(c.button)) << c.kind;
        popup.closePopup();
        game.run(1);
    }
}

} // namespace
} // namespace tilewander
