/*
 * Reads the packaged tables through the game's own config classes and checks them against one
 * another and against limits that the rest of the game relies on. The fixture builds a driver
 * without launching the game and has the profile read its data before a test body runs. The tests
 * then walk whole tables, following the ids that rows name to the records behind them. Some tests
 * write to records and the profile, such as raising a pet's stage or finishing goals, and then
 * read back what the game's rules make of that.
 */
#include "Core/Lang.h"
#include "Core/ReadCandyMap.h"
#include "Core/UserData.h"
#include "config/ChargeConfig.h"
#include "config/EggsAwardConfig.h"
#include "config/ExpConfig.h"
#include "config/GameAwardConfig.h"
#include "config/HonorConfig.h"
#include "config/MainTaskConfig.h"
#include "config/MonsterConfig.h"
#include "config/OnlineRewardConfig.h"
#include "config/PetConfig.h"
#include "config/PrologueConfig.h"
#include "config/PropConfig.h"
#include "config/PveConfig.h"
#include "config/RechargeConfig.h"
#include "config/ShopConfig.h"
#include "config/SkillConfig.h"
#include "config/StrawManConfig.h"
#include "config/TaskConfig.h"
#include "engine/storage/Files.h"
#include "playtest/Driver.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <set>

using namespace tilewander;

namespace {

using testing::Le;

// Highest backdrop number that a level may name. EveryReferenceLeadsToARecord accepts 1 up to and
// including this value, so it has to rise when a level uses a higher number.
constexpr int backdropCount = 6;
using testing::SizeIs;

/// The baked tables, read by the game's own readers, agree with each other and with what the screens assume.
class PackagedTables : public testing::Test {
protected:
    // Members are initialised before this body runs, so the driver exists by the time the profile
    // reads its data.
    PackagedTables() { profile.readData(); }

    // Tells whether the prop table has a row for the id. Callers that also accept currencies or an
    // empty slot test for those beside it.
    static bool isItem(ItemId id) { return PropConfig::getByTag(id) != nullptr; }

    // Declared ahead of the profile reference, because members are initialised in the order of
    // declaration and the driver has to come first.
    playtest::Driver game{{.launch = false}};
    UserData& profile = *UserData::getInstance();
};

TEST_F(PackagedTables, LevelsHaveTheirMapMonstersAndLoot) {
    // Asking for ids 1 to lastLevelId must give lastLevelId rows, which shows that the numbering
    // has no gap.
    ASSERT_THAT(PveConfig::select(1, lastLevelId), SizeIs(lastLevelId));
    ASSERT_NE(PveConfig::getByTag(guidedLevelId), nullptr);
    std::set<ItemId> dropped;
    for (const PveConfig* level : PveConfig::all()) {
        SCOPED_TRACE(level->id);
        // The number of monsters is stored apart from the list, so the two can drift when a row is
        // edited.
        EXPECT_THAT(level->monsters, SizeIs(level->monsterNumber));
        for (const int monster : level->monsters)
            EXPECT_NE(MonsterConfig::getByTag(monster), nullptr);
        // Three drops would fall from no monster, and a sweep credits four kinds at most.
        EXPECT_THAT(level->loots, SizeIs(Le(2)));
        // Each comparison counts as 0 or 1, so the sum is the number of kinds with a positive
        // amount. Amounts of 5, 0 and 2 give 1 + 0 + 1 = 2 and pass, while three positive amounts
        // fail.
        EXPECT_LE((level->item3001num > 0) + (level->item3002num > 0) + (level->item3003num > 0), 2);
        // Loots and probabilities are paired by position, so both lists need the same length.
        EXPECT_EQ(level->loots.size(), level->lootProbabilities.size());
        EXPECT_TRUE(std::ranges::all_of(level->loots, isItem));
        EXPECT_TRUE(std::ranges::all_of(level->firstLoots, isItem));
        // Items found in firstLoots alone are not collected here, so they still fail the check
        // after the loop.
        dropped.insert(level->loots.begin(), level->loots.end());
        // The guided level is excused from having a readable map; any other level must have one
        // that is not empty.
        EXPECT_TRUE(level->id == guidedLevelId || !ReadCandyMap().readMap(level->id).isEmpty());
    }
    // The range goes by numeric id, so a new prop whose id falls between these two must also drop
    // in some level.
    for (const PropConfig* item : PropConfig::select(ItemId::FirstPiece, ItemId::LargePotion))
        EXPECT_TRUE(dropped.contains(item->id)) << item->name << " drops nowhere";
}

TEST_F(PackagedTables, MonstersUseEveryKindAndSkill) {
    std::set<PetType> kinds;
    std::set<SkillId> skills;
    std::set<AttackType> types;
    for (const MonsterConfig* monster : MonsterConfig::all()) {
        // The smallest of the four values stands for all of them: 50, 8, 0 and 3 give 0 and fail.
        EXPECT_GT(std::min({monster->hp, monster->attack, monster->defence, monster->level}), 0)
            << monster->id;
        EXPECT_NE(PrologueConfig::getPrologueByTag(monster->res), nullptr) << monster->id;
        kinds.insert(monster->res);
        types.insert(monster->attackType);
        skills.insert(monster->skills.begin(), monster->skills.end());
    }
    // Every kind that has its own figure, so that none falls back to another's.
    using enum PetType;
    // A std::set is sorted, so this list follows the order of the enum and not that of the table.
    // A new kind goes in at its enum position.
    EXPECT_THAT(kinds, testing::ElementsAre(ShaYu, GuangChong, MoGu, HuoChong, AnChong, WeiSuoShou, ShuGuai,
                                            BianFu, NvWu));
    EXPECT_THAT(types, SizeIs(3));
    // The exact number also notices a skill that no monster uses any longer, which the lookups
    // below cannot see.
    EXPECT_THAT(skills, SizeIs(33));
    for (const SkillId id : skills) {
        const SkillConfig* skill = SkillConfig::getByTag(id);
        // Stops the test here, because the lines below read through the pointer.
        ASSERT_NE(skill, nullptr) << toInt(id);
        // The conditional binds more loosely than the product, so a skill is judged either by cd1
        // alone or by cd2 times its coefficient. A zero in either factor makes the product 0 and
        // fails.
        EXPECT_GT(skill->activePassive ? skill->cd1 : skill->cd2 * skill->probabilityCoefficient, 0)
            << skill->name;
        // A text that does not fit its values logs a fault, which fails the test.
        EXPECT_NE(skill->getDes(30, false), "");
        EXPECT_NE(skill->getWord(2), "");
    }
}

TEST_F(PackagedTables, PetsFitThePetScreens) {
    ASSERT_THAT(PetConfig::all(), SizeIs(lastPetId));
    EXPECT_THAT(ExpConfig::select(1, rules::maxPetLevel), SizeIs(rules::maxPetLevel));
    // The pointer is not const, because the loop raises the stage of the record itself.
    for (PetConfig* pet : PetConfig::all()) {
        SCOPED_TRACE(pet->name);
        EXPECT_EQ(pet->pieceId, pieceOf(pet->id));
        // The slot number starts at 1 and advances with each skill, so the skill's position
        // decides which book skillUpCost asks for. The skill's own propId has to name that same
        // book.
        for (int slot = 1; const SkillId skill : pet->skills)
            EXPECT_EQ(SkillConfig::getByTag(skill)->propId, rules::skillUpCost(slot++, 1).material);
        // The maxima depend on the current stage, so the stage is raised to its limit before they
        // are compared.
        pet->setPetStage(rules::maxPetStage);
        EXPECT_LE(pet->getPetMaxHp(), 60000);
        EXPECT_LE(pet->getPetMaxAttack(), 10000);
        EXPECT_LE(pet->getPetMaxDefence(), 7000);
        // The first pet needs no unlock pack; the check below is for the later ones.
        if (pet->id == firstPetId)
            continue;
        std::vector<ItemId> gift;
        for (const ObjectItem& item : ChargeConfig::getByTag(ChargeConfig::unlockPetTag(pet->id))->items)
            gift.push_back(item.id);
        // The order counts as well as the contents: a pack with the same three items in another
        // order fails.
        EXPECT_THAT(gift, testing::ElementsAre(ItemId::Diamond, ItemId::Power, ItemId::MediumPotion));
    }
}

TEST_F(PackagedTables, GoodsAreRealItemsAtSoundPrices) {
    for (const PropConfig* item : PropConfig::all())
        EXPECT_TRUE(files::exists(item->getPicture())) << item->name;
    EXPECT_THAT(profile.getShopItem(), SizeIs(UserData::shopSlots));
    for (const ShopConfig* offer : ShopConfig::all()) {
        // Stops the test on an unknown item, since the price check below reads through the same
        // lookup.
        ASSERT_TRUE(isItem(offer->itemId)) << offer->id;
        if (offer->itemType == ShopConfig::Currency::Coin) {
            // The comparison is strict. For an item priced at 100, a bundle of 5 has to cost more
            // than 500 coins.
            EXPECT_GT(offer->price, PropConfig::getByTag(offer->itemId)->price * offer->itemNumber)
                << offer->id;
        }
    }
    for (const ChargeConfig* pack : ChargeConfig::all()) {
        EXPECT_THAT(pack->items, SizeIs(3)) << pack->tag;
        // Ids from Coin upwards pass without a lookup, so they need no row in the prop table.
        for (const ObjectItem& item : pack->items)
            EXPECT_TRUE(item.id >= ItemId::Coin || isItem(item.id)) << pack->tag;
    }
    for (const GameAwardConfig* row : GameAwardConfig::all()) {
        // Here it is ids up to None that pass without a lookup, so a prize may be something other
        // than a prop.
        for (const PveRewardItem& prize : row->prizes)
            EXPECT_TRUE(prize.id <= ItemId::None || isItem(prize.id)) << row->id;
    }
    for (const EggsAwardConfig* row : EggsAwardConfig::all())
        EXPECT_TRUE(isItem(row->item)) << row->id;
    EXPECT_THAT(RechargeConfig::select(ItemId::Hammer, ItemId::Rocket), SizeIs(5));
    // A result equal to the pattern means that neither the price nor the coins were filled in.
    for (const RechargeConfig* pack : RechargeConfig::all())
        EXPECT_NE(Lang::format(pack->des, pack->androidPrice, pack->coin), pack->des);
    EXPECT_THAT(OnlineRewardConfig::select(OnlineRewardConfig::firstTag, OnlineRewardConfig::lastTag),
                SizeIs(7));
    EXPECT_THAT(profile.getPayItems(), SizeIs(5));
    // Diamonds follow the price at ten to one, so a tier priced at 6 has to give 60.
    for (const PayItem& tier : profile.getPayItems())
        EXPECT_EQ(tier.diamond, 10 * tier.price);
}

// The loading lists' own test finds the files that battles name; these are the names that lead to records.
TEST_F(PackagedTables, EveryReferenceLeadsToARecord) {
    // Backdrops count from 1, so the 0 that a row without a map would hold fails too.
    for (const PveConfig* level : PveConfig::all())
        EXPECT_TRUE(level->map >= 1 && level->map <= backdropCount) << level->id;
    // A pet's kind is half of the dialogues drawn before its fights.
    for (const PetConfig* pet : PetConfig::all())
        EXPECT_NE(PrologueConfig::getPrologueByTag(PetType{pet->res}), nullptr) << pet->name;
    // A record may grant no item, in which case it holds None, so that value is accepted before
    // the lookup.
    const auto noneOrItem = [](ItemId id) { return id == ItemId::None || isItem(id); };
    for (const MainTaskConfig* task : MainTaskConfig::all())
        EXPECT_TRUE(noneOrItem(task->reward1) && noneOrItem(task->reward2)) << task->id;
    for (const HonorConfig* honour : HonorConfig::all())
        EXPECT_TRUE(noneOrItem(honour->itemRewardId)) << honour->id;
    for (const OnlineRewardConfig* gift : OnlineRewardConfig::all())
        EXPECT_TRUE(noneOrItem(gift->itemId)) << gift->tag;
    for (const SkillConfig* skill : SkillConfig::all())
        EXPECT_TRUE(skill->propId >= ItemId::SmallSkillBook && skill->propId <= ItemId::LargeSkillBook)
            << skill->name;
}

/// Finishes whatever is listed until nothing is, and counts the goals met on the way.
template <typename Goal>
int finishAll(std::vector<int> (UserData::*listed)() const, void (UserData::*refresh)()) {
    UserData& profile = *UserData::getInstance();
    int count = 0;
    // The list is fetched again after each goal, because finishing one can bring up others. The
    // loop ends when nothing is listed, so it relies on a finished goal leaving the list.
    for (auto ids = (profile.*listed)(); !ids.empty(); ids = (profile.*listed)(), ++count) {
        Goal& goal = *Goal::getByTag(ids.front());
        // A percent sign left in the text is a placeholder that received no value.
        EXPECT_EQ(goal.getGoalText().find('%'), std::string::npos) << goal.id;
        // The goal is marked before the refresh, so that the next listing takes the change into
        // account.
        goal.setFinish(true);
        (profile.*refresh)();
    }
    // Goals that never come up are not counted, which is how unreachable ones show in the total.
    return count;
}

TEST_F(PackagedTables, EveryGoalThatCanBeMetIsReached) {
    EXPECT_EQ(finishAll<TaskConfig>(&UserData::getTaskId, &UserData::refreshTask), 113);
    EXPECT_THAT(HonorConfig::select(1, 76), SizeIs(76));
    // Six counters, with five honours each, are raised by nothing.
    EXPECT_EQ(finishAll<HonorConfig>(&UserData::getHonorId, &UserData::refreshHonor), 76 - 6 * 5);

    // Ids must run 1, 2, 3 and so on in table order, without a gap.
    for (int id = 1; const MainTaskConfig* task : MainTaskConfig::all()) {
        EXPECT_EQ(task->id, id++);
        // Counts the kinds of reward and not their amounts: 500 coins, no diamonds and a single
        // item make 2.
        const int rewards =
            (task->coinNum > 0) + (task->diamondNum > 0) + isItem(task->reward1) + isItem(task->reward2);
        EXPECT_TRUE(rewards >= 1 && rewards <= 3) << task->id;
    }
    // The last task has to lead to the last level, so the two must be extended together.
    EXPECT_EQ(MainTaskConfig::all().back()->target, lastLevelId);
}

TEST_F(PackagedTables, LinesFitTheirBubbles) {
    // Breaking the line at width 1 and counting the breaks measures it in characters instead of
    // UTF-8 bytes, which matters for Chinese text. A bubble 7 wide with 2 rows takes up to 14.
    const auto fits = [](const std::string& line, int width, int rows) {
        EXPECT_LE(std::ranges::count(Lang::insertEnter(line, 1), '\n'), width * rows) << line;
    };
    for (const PveConfig* level : PveConfig::all())
        fits(level->word, 13, 3);
    // A table that cannot be read is empty, and the loop below would then pass without checking a
    // line. The exact size rules that out.
    EXPECT_THAT(PrologueConfig::all(), SizeIs(27));
    for (const PrologueConfig* dialogue : PrologueConfig::all()) {
        fits(dialogue->word1, 7, 2);
        fits(dialogue->word2, 7, 2);
    }
    EXPECT_THAT(StrawManConfig::all(), SizeIs(22));
    for (const StrawManConfig* line : StrawManConfig::all())
        fits(line->word, 7, 2);
}

} // namespace
