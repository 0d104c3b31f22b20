// The road from the first launch to the last level, a row for each level won.

#include "playtest/campaign/Player.h"

#include "Core/UserData.h"
#include "Guidance/GuidanceLayer.h"
#include "Rules/Prices.h"
#include "Scenes/CustomDataLayer.h"
#include "Scenes/GameScene/GameScene.h"
#include "Scenes/MainScene.h"
#include "Scenes/MapScene.h"
#include "Scenes/Popup/GameResultLayer.h"
#include "config/PetConfig.h"
#include "config/PveConfig.h"

#include <fmt/core.h>

#include <chrono>
#include <utility>

namespace playtest::campaign {

using namespace tilewander;

namespace {

/// Game time for the scripted first fight and its tutorial.
constexpr float firstFightLimit = 900;
/// Game time after which a level counts as hung, waits for stamina aside.
constexpr float levelLimit = 3 * 24 * 3600;
// Levels 11, 21, 31 and so on, whose number leaves 1 when divided by this, begin with a trip to
// the main page.
constexpr int chapterLength = 10;

// Looked up afresh on each call, so no pointer to the profile is kept between steps.
UserData& profile() {
    return *UserData::getInstance();
}

// Team entries without a pet's config are skipped, and a team with none at all gives 0.
int bestTeamLevel() {
    int best = 0;
    for (const int pet : profile().getBattleTeam())
        if (const PetConfig* config = PetConfig::getByTag(pet))
            best = std::max(best, config->getPetLevel());
    return best;
}

} // namespace

// The host turns purchases down, which makes this a player who does not pay; play() still counts
// the pay codes that the host has gathered.
Player::Player(Driver& game, Settings settings) : game_(game), settings_(std::move(settings)) {
    game_.host().payments = TestHost::Payments::Decline;
}

// Starts at the level the profile stands at after the first launch. When that already lies past
// `lastLevel`, the totals come back without rows.
Totals Player::play() {
    const auto start = std::chrono::steady_clock::now();
    firstLaunch();
    for (int level = profile().getCustomTag(); level <= settings_.lastLevel; ++level) {
        settings_.entering(level);
        // Taken anew at each level, so that the check after it reacts to faults logged during this
        // level and not to older ones.
        const int faultsBefore = settings_.faults();
        try {
            totals_.rows.push_back(playLevel(level));
        } catch (const std::exception& error) {
            // Whatever was thrown goes on as a `std::runtime_error` that keeps the message and
            // puts the level in front of it.
            throw std::runtime_error(fmt::format("level {}: {}", level, error.what()));
        }
        // Checked before the row is reported and before `won` is told, so a level with a fault is
        // announced to neither.
        if (settings_.faults() > faultsBefore)
            throw std::runtime_error(fmt::format("level {}: the game logged a fault", level));
        report(totals_.rows.back());
        settings_.won(totals_.rows.back());
    }
    totals_.payments = static_cast<int>(game_.host().payCodes.size());
    totals_.realSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    totals_.gameSeconds = game_.elapsed();
    return totals_;
}

void Player::firstLaunch() {
    // Level 0 stands for the road before the first level, so that a crash there has a name too.
    settings_.entering(0);
    for (const double deadline = game_.elapsed() + firstFightLimit; game_.elapsed() < deadline;) {
        // The main page is where the first fight leads, and where the first level's tutorial starts.
        if (game_.tryFind<MainScene>() && !game_.isChangingScene())
            return;
        // True means that the tutorial was given a turn and game time has passed, so the screen is
        // looked at again from the start.
        if (followTutorial())
            continue;
        auto* scene = game_.tryFind<GameScene>();
        // When no move can be made the game still has to run on, or the clock would stand still
        // and the deadline would not come.
        if (!(scene && !game_.isChangingScene() && scene->awaitsMove() && playMove(*scene)))
            game_.run(lookAgain);
    }
    throw std::runtime_error(
        fmt::format("the first launch does not reach the main page; on show:\n{}", describe(game_.scene())));
}

// Works by looking: each pass finds what is on show, takes one step and looks again. The order of
// the branches matters, as the level's popup lies over the map and has to be noticed before it.
LevelRow Player::playLevel(int level) {
    LevelRow row{.level = level};
    // Says whether rewards and upgrades are done since the last fight; a fight clears it, so they
    // are gone through again before the next try.
    bool prepared = false;
    // A player goes home now and then, where some of the tutorial waits for it.
    bool goesHome = level > 1 && level % chapterLength == 1;
    const double start = game_.elapsed();
    // Waiting for stamina is no hang, and its hours do not count.
    while (game_.elapsed() - start - row.waited * secondsPerHour < levelLimit) {
        if (followTutorial())
            continue;
        if (game_.isChangingScene()) {
            game_.run(lookAgain);
        } else if (game_.tryFind<GameScene>()) {
            // Counts over the whole campaign, not per level. With the limit at 600, the 600th
            // fight is still played and the next one throws.
            if (fights_++ >= settings_.mostFights)
                throw std::runtime_error(fmt::format("stuck after {} fights in all", fights_));
            ++row.fights;
            prepared = false;
            const Outcome outcome = fight(row.rounds);
            // Lost fights go in as well, while the row keeps the rounds of the last fight.
            totals_.rounds.push_back(row.rounds);
            if (outcome == Outcome::Won) {
                row.stars = PveConfig::getByTag(level)->getStar();
                row.teamLevel = bestTeamLevel();
                // The picture's number is padded to two digits, so level 7 gives level07.png;
                // without a folder the path stays empty and no picture is taken.
                leaveResult("nextBtn", settings_.shots.empty()
                                           ? std::filesystem::path()
                                           : settings_.shots / fmt::format("level{:02}.png", level));
                return row;
            }
            if (settings_.trace)
                fmt::print(stderr, "lost level {} in round {}\n", level, row.rounds);
            leaveResult("close");
            if (sweepBefore(level))
                ++row.sweeps;
        } else if (auto* popup = game_.tryFind<CustomDataLayer>(); popup && !popup->isClosing()) {
            beginLevel(*popup, level, row);
        } else if (game_.tryFind<MapScene>()) {
            // The exchange clears the wish as it is read, so the trip is made once a level. The
            // next passes find the main page and lead back to the map.
            if (std::exchange(goesHome, false)) {
                reachMap();
                game_.tap("backBtn");
                continue;
            }
            if (!prepared)
                prepared = grow();
            // The tutorial came up in the middle of it; the next pass follows it, and grow() is
            // then called again.
            if (!prepared)
                continue;
            // The newest level's own button: the marker may stand elsewhere, even under the top bar.
            game_.tap(reachMap().getLevelWorldPosition(profile().getCustomTag()));
            game_.run(popupMotion);
        } else if (auto* home = game_.tryFind<MainScene>()) {
            closePopups();
            goExploring(*home);
        } else {
            game_.run(lookAgain);
        }
    }
    throw std::runtime_error(fmt::format("not won after {} s of play", levelLimit));
}

void Player::beginLevel(CustomDataLayer& popup, int level, LevelRow& row) {
    // The popup belongs to another level. It is closed, and the next pass taps the right button on
    // the map.
    if (popup.getCustomTag() != level) {
        closePopups();
        return;
    }
    // The hours waited go into the row, and playLevel takes them off its time limit. The popup is
    // closed by then, so this returns and lets the map open a new one.
    if (profile().getPower() < rules::staminaCost(level)) {
        closePopups();
        row.waited += waitForStamina(rules::staminaCost(level));
        return;
    }
    pickTeam(popup);
    game_.run(popupMotion);
    game_.tap(popup.getLayout()->find("beginBtn"));
    // One of three signs that the tap has worked; without the wait the next pass could find the
    // same popup and begin again.
    game_.waitUntil([&] {
        return game_.isChangingScene() || game_.tryFind<GuidanceLayer>() || !game_.tryFind<CustomDataLayer>();
    });
}

void Player::report(const LevelRow& row) const {
    if (settings_.quiet)
        return;
    fmt::print("level {:2}  fights {:2}  sweeps {:2}  rounds {:2}  stars {}  waited {:5.2f} h  team {:2}  "
               "game {:6.0f} s\n",
               row.level, row.fights, row.sweeps, row.rounds, row.stars, row.waited, row.teamLevel,
               game_.elapsed());
    // Puts the line out at once, even where the output goes to a pipe or a file and would
    // otherwise be held back.
    std::fflush(stdout);
}

} // namespace playtest::campaign
