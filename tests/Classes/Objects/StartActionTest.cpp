/*
 * Plays the two openings of a fight, each in a game of its own, and follows them by the movements
 * their armatures are playing. The order checked is: the lightning appears, it is gone by the time
 * the ring ends, and the opening then leaves its parent.
 */
#include "Objects/StartAction.h"
#include "Classes/Scenes/Battles.h"
#include "Core/UserData.h"
#include "Objects/Pet.h"
#include "Scenes/GameScene/GameScene.h"
#include "config/PveConfig.h"
#include "playtest/Driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace tilewander {
namespace {

/// Whether something of the opening still plays this movement.
bool plays(const Node& opening, std::string_view movement) {
    // Only direct children that are armatures are asked; other nodes fail the cast and are passed
    // over.
    return std::ranges::any_of(opening.getChildren(), [&](const auto& child) {
        const auto* figure = dynamic_cast<const Armature*>(child.get());
        return figure && figure->getCurrentMovementID() == movement;
    });
}

TEST(TheStartActions, FaceTheCardsStrikeTheLightningFadeItWithTheRingAndRemoveThemselves) {
    const struct {
        std::string_view name;
        std::function<Node*(GameScene&)> play;
    } openings[] = {
        {"one card a side",
         [](GameScene& fight) {
             auto* opening =
                 StartActionPVE::creatwith(fight.fighter(Side::Hero), fight.fighter(Side::Monster));
             fight.addChild(opening);
             opening->play(fight);
             return opening;
         }},
        {"a row of monsters",
         [](GameScene& fight) {
             auto* opening = StartActionPVP::creatwith(fight.fighter(Side::Hero));
             fight.addChild(opening);
             opening->play(fight);
             return opening;
         }},
    };
    for (const auto& [name, play] : openings) {
        playtest::Driver game{{.launch = false}};
        UserData::getInstance()->readData();
        const PveConfig* record = PveConfig::getByTag(1);
        ASSERT_NE(record, nullptr);
        GameScene* fight = showBattle(game, battleOfLevel(*record));
        game.waitUntil([fight] { return fight->awaitsMove(); }, 60);

        // The opening removes itself from the fight, so this reference keeps it alive for the
        // getParent() check at the end.
        const Ref<Node> opening{play(*fight)};
        // Waiting for the lightning first matters: before the ring has begun, the next wait would
        // be met at once and prove nothing.
        ASSERT_TRUE(game.runUntil([&] { return plays(*opening, "shadian"); }, 10))
            << name << ": no lightning";
        ASSERT_TRUE(game.runUntil([&] { return !plays(*opening, "vsguangquan"); }, 10)) << name;
        // Checked at the first moment the ring is found to have stopped, with no time run in
        // between.
        EXPECT_FALSE(plays(*opening, "shadian")) << name << ": the lightning outlasts the ring";
        EXPECT_TRUE(game.runUntil([&] { return opening->getParent() == nullptr; }, 10))
            << name << ": the opening stays";
    }
}

} // namespace
} // namespace tilewander
