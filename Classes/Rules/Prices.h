#pragma once

namespace tilewander::rules {

constexpr int coinPackDiamonds = 10;
constexpr int staminaPackDiamonds = 5;
constexpr int staminaPackSize = 30;
constexpr int ticketPackYuan = 5;
constexpr int ticketPackSize = 10;

constexpr bool isBossLevel(int level) {
    return level % 5 == 0;
}

/// The stamina that one fight or one sweep of a level costs.
constexpr int staminaCost(int level) {
    return isBossLevel(level) ? 10 : 5;
}

/// The coins of one exchange, which grow with the player's best pet. A revive's gift is the same amount.
constexpr int coinPackSize(int bestPetLevel) {
    return bestPetLevel / 10 * 50 + 400;
}

/// Coins for a new draw of the shop's goods: half price from VIP level 2.
constexpr int shopRefreshPrice(int vipLevel) {
    return vipLevel >= 2 ? 50 : 100;
}

/// What selling some of a stock brings; never more than is held.
constexpr int sellValue(int unitPrice, int count, int held) {
    return unitPrice * (count < held ? count : held);
}

constexpr int superPotionExp(int petLevel) {
    return 5 * petLevel + 395;
}

/// Whole packs of coins, bought for diamonds.
struct CoinExchange {
    int packs = 0;
    int packSize = 0;
    bool roundedUp = false; ///< Whether the packs hold more than was missing.

    constexpr int coins() const { return packs * packSize; }
    constexpr int diamonds() const { return packs * coinPackDiamonds; }
};

/// The smallest exchange that covers the missing coins: no pack at all when none are missing.
constexpr CoinExchange coinExchangeFor(int missingCoins, int bestPetLevel) {
    const int packSize = coinPackSize(bestPetLevel);
    if (missingCoins <= 0)
        return {0, packSize};
    return {(missingCoins + packSize - 1) / packSize, packSize, missingCoins % packSize != 0};
}

} // namespace tilewander::rules
