/*
 * Answers the game's requests to its platform on a desktop. Payments get a fixed answer chosen at
 * launch, delivered later through the scheduler.
 */
#include "desktop/DesktopHost.h"

#include "Core/GameRecord.h"
#include "Core/IosAndroid.h"
#include "analytics/Analytics.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"

namespace tilewander::desktop {
namespace {

constexpr float paymentDelay = 0.5f;

} // namespace

void DesktopHost::payBySms(const std::string& code) {
    log::info("Payment {} will be {}", code, acceptPayments_ ? "accepted" : "declined");
    // The flag is copied into the callback, which therefore doesn't need this host. The caller
    // gets its answer only after payBySms has returned.
    Scheduler::instance().after(paymentDelay, [accepted = acceptPayments_] {
        if (accepted)
            IosAndroid::toIns()->paySeccess();
        else
            IosAndroid::toIns()->payFail();
    });
}

void DesktopHost::agentEvent(const std::string& event, const std::string& label) {
    analytics::event(event, label);
}

bool DesktopHost::isMusicOn() {
    // Muting wins over the player's saved setting.
    return !mute_ && GameRecord::sharedGame()->isMusicEnabled();
}

void DesktopHost::moreGame() {
    log::info("The desktop has no page of more games");
}

} // namespace tilewander::desktop
