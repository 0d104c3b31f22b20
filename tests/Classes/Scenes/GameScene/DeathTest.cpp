#include "Classes/Scenes/Battles.h"
#include "Classes/Scenes/DeathWatch.h"
#include "Core/UserData.h"
#include "Objects/Pet.h"
#include "Scenes/GameScene/GameScene.h"
#include "Widgets/Layering.h"
#include "config/MonsterConfig.h"
#include "config/PveConfig.h"
#include "playtest/Driver.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>

namespace tilewander {
namespace {

/// Two pets of one kind against two monsters of one kind, each side in turn struck down by the other's real
/// attacks: the first of a side makes way for the second, the second is the last.
struct Pairing {
    int hero;
    PetType monster;
    Side falls;
};

std::string pairingName(const testing::TestParamInfo<Pairing>& info) {
    return fmt::format("Pet{}Kind{}{}", info.param.hero, toInt(info.param.monster),
                       info.param.falls == Side::Hero ? "Hero" : "Monster");
}

class ADeath : public testing::TestWithParam<Pairing> {
protected:
    static constexpr int boardLevel = 13;
    static constexpr int mostRounds = 12;
    static constexpr float roundTimeout = 40;

    ADeath() {
        UserData::getInstance()->readData();
        PveConfig* board = PveConfig::getByTag(boardLevel);
        const int monster = monsterOfKind(GetParam().monster);
        board->monsters = {monster, monster};
        GAME_DATAS level = battleOfLevel(*board);
        level.vHeroIndex = {GetParam().hero, GetParam().hero};
        fight = showBattle(game, level);
        game.waitUntil([this] { return fight->awaitsMove(); }, 60);
    }

    static int monsterOfKind(PetType kind) {
        const auto& all = MonsterConfig::all();
        const auto found =
            std::ranges::find_if(all, [kind](const MonsterConfig* m) { return m->res == kind; });
        if (found == all.end())
            throw std::runtime_error(fmt::format("no monster is of kind {}", toInt(kind)));
        return (*found)->id;
    }

    bool ended() const {
        return fight->getChildByTag(PopupTag::battleResult) ||
               fight->getChildByTag(BattleNodeTag::reviveDialog);
    }

    /// Plays rounds in which the falling side has one hit point left, until it has no fighter standing.
    void strikeDown() {
        const Side side = GetParam().falls;
        for (int round = 0; round < mostRounds && !ended(); ++round) {
            Pet& victim = fight->fighter(side);
            if (!victim.isDead())
                victim.bloodAdd(1 - victim.getCurrentBloodNum());
            // The hero's blow fells a monster outright, or barely grazes one that is to strike back.
            Pet& monster = fight->fighter(Side::Monster);
            fight->startFight(side == Side::Monster ? monster.getTotalBloodNum() * 10 : 1);
            const bool settled = game.runUntil(
                [this] {
                    deaths.watch(*fight);
                    // The last death ends the round at once, and the fight in its own time.
                    const bool dying = fight->fighter(GetParam().falls).isDead();
                    return ended() || (!fight->isRoundRunning() && fight->awaitsMove() && !dying);
                },
                roundTimeout);
            ASSERT_TRUE(settled) << "the fight hangs in round " << round;
        }
        ASSERT_TRUE(ended()) << "the side never fell";
        game.run(1);
    }

    playtest::Driver game{{.launch = false, .seed = 7}};
    GameScene* fight = nullptr;
    DeathWatch deaths;
};

TEST_P(ADeath, PlaysToItsEndAndNeverStandsAgain) {
    strikeDown();
    EXPECT_EQ(deaths.falls().size(), 2U) << "both of the side did not fall";
    EXPECT_EQ(deaths.faults(), "");
}

// Every pet strikes a monster down with its normal attack, and every kind of monster strikes a hero down.
const std::vector<Pairing>& pairings() {
    using enum PetType;
    static const std::vector<Pairing> all = [] {
        std::vector<Pairing> list;
        for (int pet = 1; pet <= toInt(BianFu); ++pet)
            list.push_back({pet, PetType{pet}, Side::Monster});
        for (const PetType kind :
             {ShaYu, GuangChong, MoGu, HuoChong, AnChong, WeiSuoShou, ShuGuai, BianFu, NvWu})
            list.push_back({1 + toInt(kind) % 8, kind, Side::Hero});
        return list;
    }();
    return all;
}

INSTANTIATE_TEST_SUITE_P(Kinds, ADeath, testing::ValuesIn(pairings()), pairingName);

} // namespace
} // namespace tilewander
