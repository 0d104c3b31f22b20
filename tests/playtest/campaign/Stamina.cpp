// Waiting for stamina on the game's own clock, and claiming what the clock brings.

#include "playtest/campaign/Player.h"

#include "Core/UserData.h"
#include "Scenes/MapScene.h"

#include <fmt/core.h>

namespace playtest::campaign {

using namespace tilewander;

namespace {

/// The stamina clock counts once a frame at most, so time passes in frames of a second.
constexpr float waitingFrame = 1;
constexpr int framesBetweenLooks = 60;
constexpr double longestWait = 48 * Player::secondsPerHour;

UserData& profile() {
    return *UserData::getInstance();
}

} // namespace

double Player::waitForStamina(int needed) {
    if (profile().getPower() >= needed)
        return 0;
    reachMap();
    closePopups();
    const double start = game_.elapsed();
    for (;;) {
        claimTimedGifts();
        if (profile().getPower() >= needed)
            return (game_.elapsed() - start) / secondsPerHour;
        if (game_.elapsed() - start > longestWait)
            throw std::runtime_error(
                fmt::format("no stamina after {} hours of waiting", longestWait / secondsPerHour));
        for (int frame = 0; frame < framesBetweenLooks; ++frame)
            game_.step(waitingFrame);
    }
}

void Player::claimTimedGifts() {
    if (!game_.tryFind<MapScene>() || game_.isChangingScene())
        return;
    const auto claim = [this](const char* button) {
        game_.tap(button);
        game_.run(popupMotion);
        closePopups();
    };
    if (profile().getCurAddPower() > 0 &&
        profile().getPower() < UserData::getMaxPower(profile().getVipLevel()))
        claim("onlinePowerBtn");
    if (profile().getOnlineRewardTime() == 0)
        claim("onlineGiftBtn");
}

} // namespace playtest::campaign
