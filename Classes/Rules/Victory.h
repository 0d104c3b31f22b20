#pragma once

#include <functional>

// What a fight's end pays and what it advises.
namespace tilewander::rules {

/// The share of a level's rewards that its best stars (1 to 3) earn; nothing for any other count.
double starShare(int stars);

/// The coins of a win, which VIP levels raise by 5 % of the whole each.
int victoryCoins(int moneyReward, int stars, int vipLevel);
/// The experience of a win for each pet of the team, which VIP levels raise by 2 % each.
int victoryExp(int expReward, int stars, int vipLevel);

/// The speed of an experience bar that counts `exp` up: how far it moves in one tick, the largest power of
/// ten, up to a thousand, that fits.
int addSpeed(int exp);

/// A pet's level and the experience that it has within that level.
struct PetProgress {
    int level = 1;
    int expInLevel = 0;

    bool operator==(const PetProgress&) const = default;
};

/// The experience that completes a level.
using LevelNeed = std::function<int(int level)>;

/// Feeds `gain` into a pet. A level never passes `maxLevel`; a level that needs no experience ends the
/// climb, since there is no telling how far it goes.
PetProgress gainExp(PetProgress pet, int gain, const LevelNeed& need, int maxLevel);

/// The figure of an opponent that the level-begin popup sums up.
int monsterPower(int skillCount, int level, int hp, int attack, int defence);

/// Whether a locked pet of this stage is worth pointing out to a player whose best pet has `bestLevel`.
bool isWorthUnlocking(int stage, int bestLevel);

/// The horizontal shift of the pets on the result popup, which centres a team of one or two under the
/// three panels: `spacing` is the distance from the first panel to the second, `member` counts from 1.
int teamShift(int teamSize, int member, float spacing);

} // namespace tilewander::rules
