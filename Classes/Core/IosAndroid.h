#pragma once

#include "Core/Prelude.h"
#include "Rules/Ids.h"

#include <string>

namespace tilewander {

class Host;

/// The bridge to the host: payments, analytics, the music setting, more games and quitting.
class IosAndroid {
public:
    static IosAndroid* toIns();
    void setHost(Host* host) { host_ = host; }

    /// Blocks the screen and asks the host to take the payment. The buyer, the screen that asks, is held
    /// until the host answers, so that paid goods always find it.
    void pay(PayIndex index, const Object* buyer = nullptr);
    /// True once for each paid purchase, and only for its buyer.
    bool claimPurchase(const Object& screen);
    /// True once for each paid purchase, whoever asked: for the goods that the page credits.
    bool claimAnyPurchase();

    // The host's two answers.
    void paySeccess();
    void payFail();

    void MMPay(const std::string& code);
    void agentEventForAndroid(const std::string& event, const std::string& label);
    void upAnalytics(const std::string& event, const std::string& label);
    /// Asks the host, and makes its answer both sound settings.
    static bool isMusicOn();
    void moreGame();
    void ExitGameForAndroid();

private:
    IosAndroid() = default;
    void forgetPurchase();

    Host* host_ = nullptr;
    Ref<const Object> buyer_;
    bool awaited_ = false; ///< A payment was asked for and has not been answered or claimed.
};

} // namespace tilewander
