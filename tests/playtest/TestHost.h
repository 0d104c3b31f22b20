#pragma once

#include "Core/Host.h"

#include <utility>
#include <vector>

namespace playtest {

/// A host that records what the game asks of it and answers payments as it is told to.
class TestHost : public tilewander::Host {
public:
    enum class Payments {
        Accept,
        Decline,
        Hold, ///< No answer until `answerPayment`.
    };

    void payBySms(const std::string& code) override;
    void agentEvent(const std::string& event, const std::string& label) override {
        events.emplace_back(event, label);
    }
    bool isMusicOn() override { return musicOn; }
    void moreGame() override { ++moreGameCalls; }
    void finishTheGame() override { hasFinished = true; }

    bool owesAnswer() const { return !waited_.empty(); }
    /// Answers the oldest open payment now.
    void answerPayment(bool accepted);
    /// Called between frames.
    void update(float dt);

    Payments payments = Payments::Accept;
    float paymentDelay = 0.2f; ///< Seconds of game time before an answer.
    bool musicOn = true;

    std::vector<std::string> payCodes;
    std::vector<std::pair<std::string, std::string>> events;
    int moreGameCalls = 0;
    bool hasFinished = false;

private:
    std::vector<float> waited_; ///< For each open payment.
};

} // namespace playtest
