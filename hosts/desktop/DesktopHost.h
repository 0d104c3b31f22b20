#pragma once

#include "Core/Host.h"
#include "desktop/Options.h"

namespace tilewander::desktop {

/// The host's answers on a desktop. It takes no money and sends nothing anywhere.
class DesktopHost : public Host {
public:
    explicit DesktopHost(const Options& options)
        : mute_(options.mute), acceptPayments_(options.acceptPayments) {}

    void payBySms(const std::string& code) override;
    void agentEvent(const std::string& event, const std::string& label) override;
    bool isMusicOn() override;
    void moreGame() override;
    void finishTheGame() override { hasFinished_ = true; }

    bool hasFinished() const { return hasFinished_; }

private:
    bool mute_;
    bool acceptPayments_;
    bool hasFinished_ = false;
};

} // namespace tilewander::desktop
