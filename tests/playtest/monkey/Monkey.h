#pragma once

#include "playtest/Driver.h"
#include "playtest/NewPlayer.h"
#include "playtest/monkey/Purse.h"

#include <random>
#include <set>

namespace engine::ui {
class Button;
class Widget;
} // namespace engine::ui
namespace tilewander {
class PopupBaseLayer;
}

namespace playtest::monkey {

struct Settings {
    float minutes = 10;      ///< Of game time.
    bool contextLoss = true; ///< Needs GL; without it the context is never lost.
    bool trace = false;      ///< Prints each step of the way home, and each plan of the player given up.
    /// Seconds of play between two walks back to the main page.
    float homeEvery = 120;
};

/// Plays like a careless player with a bad phone: sensible moves mixed with random touches, double taps,
/// touches while screens change, long frames, trips to the background, lost GL contexts, and payments that
/// are accepted, declined or answered late. Now and then it walks back to the main page, which must be
/// reachable from anywhere within a bounded number of touches.
class Monkey {
public:
    Monkey(Driver& game, std::uint64_t seed, Settings settings);

    /// Plays until the game time is up. Throws when the game cannot go on.
    void play();

    const std::set<std::string>& screensSeen() const { return screens_; }
    const std::vector<std::string>& faults() const { return faults_; }
    int payments() const { return payments_; }

private:
    void act();
    void randomTouch();
    const engine::ui::Button* someButton();
    void tapSomeButton();
    void swipeOnBoard();
    void touchWhileChanging();
    void visitBackground();
    void answerPayments();
    void checkPayment(int payIndex, bool accepted, const Purse& before);
    void walkHome();
    /// One touch or wait towards the main page; true once it is reached.
    bool stepHomeward(int& touches, double guidedUntil);
    const engine::ui::Widget* wayOut(tilewander::PopupBaseLayer& popup);
    engine::Point besidePopup(const tilewander::PopupBaseLayer& popup) const;
    std::string describeScreen() const;
    void look();
    void fault(const std::string& what);

    bool chance(double probability);
    float between(float low, float high);
    engine::Point anywhere();

    Driver& game_;
    std::mt19937_64 roll_;
    Settings settings_;
    NewPlayer player_;
    std::set<std::string> screens_;
    std::vector<std::string> faults_;
    std::set<std::string> told_;
    std::size_t answered_ = 0; ///< Of the host's payment codes.
    double askedAt_ = -1;      ///< When the oldest unanswered payment was asked for.
    float answerAfter_ = 0;    ///< How long the player's bank takes to answer it.
    double nextWalkHome_ = 0;
    int payments_ = 0;
};

} // namespace playtest::monkey
