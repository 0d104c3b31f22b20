/*
 * Runs real battles and strikes the fighters directly or through whole rounds, checking life
 * totals, logged damage, round order, rewards and the damage numbers on screen. The fixture picks
 * a suitable level from the configuration and waits until the board accepts a move, so its tests
 * begin with both sides in place. A fighter who dies is replaced by the next of its side after
 * some game time, which is why tests hold a reference to the old one and let the game run before
 * looking again.
 */
#include "Classes/Scenes/Battles.h"
#include "Core/Global.h"
#include "Core/UserData.h"
#include "Objects/Pet.h"
#include "Rules/Damage.h"
#include "Scenes/GameScene/GameScene.h"
#include "Scenes/LoadingLists.h"
#include "Widgets/Effect.h"
#include "config/PveConfig.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/text/GlyphLabel.h"
#include "playtest/Driver.h"
#include "support/FaultLog.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace tilewander {
namespace {

/// A battle of a level past the tutorial's, with several monsters and a first win's drops.
class AFight : public testing::Test {
protected:
    AFight() {
        UserData::getInstance()->readData();
        const auto& levels = PveConfig::all();
        const auto found = std::ranges::find_if(levels, [](const PveConfig* level) {
            return level->id > 10 && level->id <= lastLevelId && level->monsters.size() > 1 &&
                   !level->firstLoots.empty();
        });
        // Without this check a configuration with no such level would have the end iterator
        // dereferenced below.
        if (found == levels.end())
            throw std::runtime_error("no level has several monsters and first-win drops");
        record = *found;

        fight = showBattle(game, battleOfLevel(*record));
        game.waitUntil([this] { return fight->awaitsMove(); }, 60);
    }

    // Both look the fighter up at each call, so after a death and a wait they give the successor.
    // Keep the reference to go on speaking of the fallen one.
    Pet& hero() const { return fight->fighter(Side::Hero); }
    Pet& monster() const { return fight->fighter(Side::Monster); }

    /// Kills the current monster, and waits for its successor.
    void slay(bool last = false) {
        Pet& victim = monster();
        // Ten times the full life leaves a wide margin for whatever armour or shields take off the
        // blow.
        fight->currentBloodBar(Side::Monster, victim.getTotalBloodNum() * 10, false, SkillId::None);
        ASSERT_TRUE(victim.isDead());
        // After the last monster there is no successor to wait for.
        if (!last)
            game.run(3);
    }

    playtest::Driver game{{.launch = false}};
    const PveConfig* record = nullptr;
    GameScene* fight = nullptr;
};

TEST_F(AFight, TakesWhatThePreviewSaidAndHealsARevivedFighterOnEitherSide) {
    // With a boost and shields in force the preview has more to reckon with than the bare amount,
    // and must still agree with the real blow.
    hero().boost().apply(SkillId::XuShi, fight->getRound());
    monster().shield().apply(SkillId::JianRen, fight->getRound());
    hero().shield().apply(SkillId::JianRen, fight->getRound());
    for (const Side side : {Side::Monster, Side::Hero}) {
        Pet& pet = fight->fighter(side);
        const int total = pet.getTotalBloodNum();
        for (const bool isNormal : {true, false}) {
            // The preview has to come before the blow, as it starts from the life that the pet has
            // now.
            const int preview = fight->compareBloodNum(side, total / 4, isNormal, SkillId::None);
            fight->currentBloodBar(side, total / 4, isNormal, SkillId::None);
            EXPECT_EQ(pet.getCurrentBloodNum(), preview) << (side == Side::Hero ? "hero" : "monster");
        }
        const int wounded = pet.getCurrentBloodNum();
        // A negative amount heals. With a total of 103, both -total / 4 and total / 4 round
        // towards zero, giving -25 and 25, so the gain matches exactly.
        fight->currentBloodInFuSheng(side, -total / 4);
        EXPECT_EQ(pet.getCurrentBloodNum(), wounded + total / 4) << (side == Side::Hero ? "hero" : "monster");
        // Healing by the full total would overshoot a pet that still has life, so this shows that
        // life stops at the total.
        fight->currentBloodInFuSheng(side, -total);
        EXPECT_EQ(pet.getCurrentBloodNum(), total);
    }
}

TEST_F(AFight, LogsTheArmourBreakItAddsAndADrainBeforeAndAfterItTurnsIntoAHeal) {
    Pet& target = monster();
    // Dated a round back, the break stands to this blow as the poison in the next test stands to
    // the round that startFight opens.
    target.debuff().apply(SkillId::PoJia, fight->getRound() - 1);
    // A break cannot take more armour than there is: a skill value of 30 against a defence of 20
    // adds 20.
    const int extra = std::min(hero().skillValue(SkillId::PoJia), target.getDefanceNum());
    fight->currentBloodBar(Side::Monster, 1, true, SkillId::None);
    EXPECT_TRUE(wasLogged(fmt::format("attack11111 {}", extra)));
    // Otherwise the armour break would still be in force during the bite.
    target.debuff().clear();

    // The monster bites: the types weigh as for its own attack, and the value comes back as its heal.
    const int bite = fight->damageBase(Side::Monster);
    // The monster comes first as the attacker and the hero second, although the call below names
    // the monster's side, the one to be healed.
    const int restrained = rules::isRestrain({target.getAttackType(), target.getLevel()},
                                             {hero().getAttackType(), hero().getLevel()}, bite)
                               .amount;
    // A monster at full life would have no room to gain any.
    target.bloodAdd(-target.getTotalBloodNum() / 2);
    const int lifeBefore = target.getCurrentBloodNum();
    fight->currentBloodBar(Side::Monster, bite, false, SkillId::XiXue);
    EXPECT_TRUE(wasLogged(fmt::format("XI_XUE:{}", restrained)));
    // The value is negative for a gain: going from 50 to 62 is logged as -12.
    EXPECT_TRUE(wasLogged(fmt::format("XI_XUE:{} RATE:", lifeBefore - target.getCurrentBloodNum())));
}

TEST_F(AFight, LetsAPoisonThatKillsEndTheRoundBeforeAnyoneAttacks) {
    Pet& poisoned = monster();
    poisoned.debuff().apply(SkillId::DuGong, fight->getRound());
    poisoned.addPoisonArmature(Effect(poisoned.getActionArmatureName(), poisoned).get());
    // Adds the difference to 1, so a pet with 80 takes -79 and the first bite of the poison kills
    // it.
    poisoned.bloodAdd(1 - poisoned.getCurrentBloodNum());

    fight->startFight(fight->damageBase(Side::Hero));
    EXPECT_TRUE(poisoned.isDead());
    EXPECT_TRUE(fight->isRoundRunning());
    // A second round cannot start while the first is being ended by the death.
    fight->startFight(fight->damageBase(Side::Hero));
    EXPECT_EQ(fight->getRound(), 1);

    game.waitUntil([this] { return !fight->isRoundRunning(); }, 20);
    // The successor is at full life, so the hero's blow did not pass on to it, and the hero is
    // unhurt, so nobody struck back.
    EXPECT_NE(&monster(), &poisoned);
    EXPECT_EQ(monster().getCurrentBloodNum(), monster().getTotalBloodNum());
    EXPECT_EQ(hero().getCurrentBloodNum(), hero().getTotalBloodNum());
    EXPECT_TRUE(game.runUntil([this] { return fight->awaitsMove(); }, 10));
}

TEST_F(AFight, GivesACoinAndTheFirstWinsDropsForItsMonsters) {
    const std::size_t monsters = record->monsters.size();
    // Stops one short: of three monsters, two fall here with a wait after each, and the third
    // falls below without one.
    for (std::size_t i = 0; i + 1 < monsters; ++i)
        slay();
    slay(true);

    const std::vector<PveRewardItem> rewards = UserData::getInstance()->getRewardItem();
    ASSERT_FALSE(rewards.empty());
    EXPECT_EQ(rewards.front(), (PveRewardItem{ItemId::Coin, 1}));
    std::vector<ItemId> dropped;
    // Skips the coin checked above; the assertion that the list is not empty keeps begin() + 1
    // valid.
    for (auto it = rewards.begin() + 1; it != rewards.end(); ++it) {
        EXPECT_EQ(it->count, 1);
        dropped.push_back(it->id);
    }
    std::vector<ItemId> expected = record->firstLoots;
    // Sorting both lists leaves the order of the drops open, while a drop that is missing or
    // doubled still shows.
    std::ranges::sort(dropped);
    std::ranges::sort(expected);
    EXPECT_EQ(dropped, expected);
}

/// The damage numbers that float in the fight layer: the strip draws ';' before a blow.
int blowsShown(const Pet& over) {
    // Searches the pet's siblings, so the pet must still be attached to its layer.
    return static_cast<int>(std::ranges::count_if(over.getParent()->getChildren(), [](const auto& child) {
        const auto* label = dynamic_cast<const GlyphLabel*>(child.get());
        return label && label->getString().starts_with(';');
    }));
}

TEST(ATeamOfTwo, ShowsTheBlowThatFellsAHeroWhoMakesWayButNotTheLastHerosBlow) {
    playtest::Driver game{{.launch = false}};
    UserData::getInstance()->readData();
    const PveConfig* record = PveConfig::getByTag(1);
    ASSERT_NE(record, nullptr);
    GAME_DATAS level = battleOfLevel(*record);
    // The first death needs a second hero in reserve, or it would already be the last.
    level.vHeroIndex = {firstPetId, firstPetId + 1};
    GameScene* fight = showBattle(game, level);
    game.waitUntil([fight] { return fight->awaitsMove(); }, 60);

    const Pet* fallen = nullptr;
    for (const bool last : {false, true}) {
        Pet& hero = fight->fighter(Side::Hero);
        // On the first pass fallen is null and this holds trivially; on the second it proves the
        // change of hero.
        ASSERT_NE(&hero, fallen) << "the second hero did not take over";
        fallen = &hero;
        fight->currentBloodBar(Side::Hero, hero.getTotalBloodNum() * 10, false, SkillId::None);
        ASSERT_TRUE(hero.isDead());
        // Read straight after the blow, before the game runs on and the number can float away.
        EXPECT_EQ(blowsShown(hero), last ? 0 : 1) << (last ? "the last hero" : "the first hero");
        game.run(3);
    }
}

} // namespace
} // namespace tilewander
