/*
 * Keeps a wait time for each open payment, oldest first; each update ages them all and answers at
 * most one.
 */
#include "playtest/TestHost.h"

#include "Core/IosAndroid.h"

#include <stdexcept>

namespace playtest {

void TestHost::payBySms(const std::string& code) {
    payCodes.push_back(code);
    waited_.push_back(0);
}

void TestHost::answerPayment(bool accepted) {
    if (!owesAnswer())
        throw std::runtime_error("no payment is waiting for an answer");
    // Removed before the game hears the answer, so owesAnswer no longer counts this payment inside
    // the callback.
    waited_.erase(waited_.begin());
    if (accepted)
        tilewander::IosAndroid::toIns()->paySeccess();
    else
        tilewander::IosAndroid::toIns()->payFail();
}

void TestHost::update(float dt) {
    for (float& seconds : waited_)
        seconds += dt;
    if (payments != Payments::Hold && owesAnswer() && waited_.front() >= paymentDelay)
        answerPayment(payments == Payments::Accept);
}

} // namespace playtest
