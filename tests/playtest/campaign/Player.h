#pragma once

#include "playtest/Driver.h"

#include <functional>
#include <string>
#include <vector>

namespace tilewander {
class CustomDataLayer;
class GameScene;
class MainScene;
class MapScene;
class PetHomeLayer;
class PopupBaseLayer;
} // namespace tilewander

namespace playtest::campaign {

/// What one level took.
struct LevelRow {
    int level = 0;
    int fights = 0;    ///< Fought, won or lost.
    int sweeps = 0;    ///< Of the level before, after defeats.
    int rounds = 0;    ///< Of the winning fight.
    int stars = 0;     ///< Of the winning fight.
    double waited = 0; ///< Hours of game time spent waiting for stamina.
    int teamLevel = 0; ///< The highest level in the team that won it.
};

/// What the whole campaign took.
struct Totals {
    std::vector<LevelRow> rows;
    std::vector<int> rounds; ///< Of every fight, won or lost.
    int payments = 0;
    double realSeconds = 0;
    double gameSeconds = 0;
};

/// The way a fight ended.
enum class Outcome { Won, Lost };

/// Plays the campaign from a new profile by touches only, as a player who never pays. The game's state
/// serves only to decide; what cannot go on throws `std::runtime_error` naming the place.
class Player {
public:
    static constexpr float swipeTime = 0.1f;
    /// How long the game runs on between two looks at the screen, when nothing is to be done. The game
    /// steps every frame all the same; looking less often only spares the searches of the scene.
    static constexpr float lookAgain = 0.1f;
    /// A popup's opening or closing, after which it takes touches.
    static constexpr float popupMotion = 0.6f;
    /// The longest that a change of scene, with its loading, may take.
    static constexpr float sceneChange = 90;
    static constexpr double secondsPerHour = 3600;

    struct Settings {
        int lastLevel = 80;
        bool upgrades = true; ///< Spends potions, pieces, books and coins on its pets.
        int mostFights = 600; ///< Beyond this the campaign counts as stuck.
        bool quiet = false;
        bool trace = false;          ///< Prints each step of the tutorial as it is taken.
        std::filesystem::path shots; ///< Where the screen of each won fight's result is saved, if anywhere.
        /// Told of each level as it is begun, so that a crash can name where it happened.
        std::function<void(int level)> entering = [](int) {};
        /// How many faults the game has logged; a new one stops the campaign at its level.
        std::function<int()> faults = [] { return 0; };
        std::function<void(const LevelRow&)> won = [](const LevelRow&) {};
    };

    Player(Driver& game, Settings settings);

    /// Plays until the last level is won or the player is stuck.
    Totals play();

private:
    // Player.cpp: the road from level to level.
    void firstLaunch();
    LevelRow playLevel(int level);
    void beginLevel(tilewander::CustomDataLayer& popup, int level, LevelRow& row);
    void report(const LevelRow& row) const;

    // Screens.cpp: getting about, and the popups that stand in the way.
    tilewander::MapScene& reachMap();
    /// Leaves the main page for the map.
    void goExploring(tilewander::MainScene& home);
    void closePopups();
    /// Closes the popup on top unless it is `kept`; false when there was none to close.
    bool closeAbove(const tilewander::PopupBaseLayer* kept);
    /// Leaves the result by that button once it takes taps, saving the screen to `shot` first if it is named.
    void leaveResult(const std::string& button, const std::filesystem::path& shot = {});

    // Stamina.cpp: waiting on the game's own clock.
    double waitForStamina(int needed);
    void claimTimedGifts();

    // Tutorial.cpp: doing what the tutorial asks.
    bool followTutorial();
    bool swipeAsGuided(int action);
    bool tapAsGuided();

    // Fight.cpp: one fight, move by move.
    Outcome fight(int& rounds);
    bool playMove(tilewander::GameScene& scene);
    bool answerFightPopups();

    // Growth.cpp: rewards, upgrades and the team.
    /// Claims and upgrades what it can; false when a step of the tutorial came up before it was done.
    bool grow();
    /// False when a step of the tutorial came up on the way.
    bool claimGoals();
    bool lessonUnderWay() const;
    /// Taps the top menu's button until its popup is open; null when a step of the tutorial came up instead.
    template <class Popup>
    Popup* openWith(const char* button);
    /// Opens the list and claims each of its rows that offers `claim`.
    template <class List>
    void claimAll(const char* opener, std::string_view claim, float between);
    void upgradePet(int petId);
    /// Puts the strongest pets in the level's team.
    void pickTeam(tilewander::CustomDataLayer& popup);
    /// Sweeps the level before this one once, for its experience and loot; false when it cannot.
    bool sweepBefore(int level);
    void usePotions(tilewander::PetHomeLayer& home);
    /// Opens the upgrade from the pet home and confirms it.
    template <class Upgrade>
    void upgradeWith(tilewander::PetHomeLayer& home, const std::string& opener, std::string_view confirm);

    Driver& game_;
    Settings settings_;
    Totals totals_;
    int lastGuidedStep_ = 0;
    int guidedTries_ = 0;
    int closeMisses_ = 0;
    int fights_ = 0;
};

} // namespace playtest::campaign
