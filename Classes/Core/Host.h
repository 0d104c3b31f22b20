#pragma once

#include <string>

namespace tilewander {

/// What the game asks of the program that runs it. A host that cannot serve a call logs that and returns.
class Host {
public:
    virtual ~Host() = default;

    /// Takes the payment with this three-digit code. The host answers on the engine thread, exactly once,
    /// with `IosAndroid::paySeccess` or `IosAndroid::payFail`.
    virtual void payBySms(const std::string& code) = 0;
    virtual void agentEvent(const std::string& event, const std::string& label) = 0;
    /// False when the host cannot tell.
    virtual bool isMusicOn() = 0;
    virtual void moreGame() = 0;
    virtual void finishTheGame() = 0;
};

} // namespace tilewander
