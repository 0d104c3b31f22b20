// What a player does between fights: claims its rewards, makes its pets stronger and picks its team.

#include "playtest/campaign/Player.h"

namespace playtest::campaign {

void Player::grow() {
    reachMap();
    claimTimedGifts();
}

} // namespace playtest::campaign
