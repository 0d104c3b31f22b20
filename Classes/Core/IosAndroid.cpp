/*
 * Carries requests from the game to the host and the host's payment answers back. A purchase runs
 * from pay(), which records the buyer and puts up the mask, through the host to paySeccess() or
 * payFail(), which clear both away. In between, the awaited flag lets one claim succeed at most,
 * so goods are credited once.
 */
#include "Core/IosAndroid.h"

#include "Core/Event.h"
#include "Core/GameRecord.h"
#include "Core/Global.h"
#include "Core/Host.h"
#include "Core/Lang.h"
#include "Core/UserData.h"
#include "engine/base/Log.h"

namespace tilewander {

IosAndroid* IosAndroid::toIns() {
    static auto* instance = new IosAndroid;
    return instance;
}

void IosAndroid::pay(PayIndex index, const Object* buyer) {
    // A quick recharge is charged under the code of DiamondTier1, while the profile keeps the
    // index as asked, so that the answer can still tell the two apart.
    const PayIndex code = index == PayIndex::QuickRecharge ? PayIndex::DiamondTier1 : index;
    UserData::getInstance()->setPayIndex(index);
    buyer_ = buyer;
    // Buyer and flag are set before the host is called, so even an answer that arrives during that
    // call finds them.
    awaited_ = true;
    Global::toIns()->addPayMask();
    // The host expects three digits, so an index of 7 goes out as "007".
    MMPay(Lang::format("%03d", code));
}

bool IosAndroid::claimPurchase(const Object& screen) {
    // The buyer is compared first, so a screen that did not start the purchase leaves it for the
    // one that did.
    return buyer_ == &screen && claimAnyPurchase();
}

bool IosAndroid::claimAnyPurchase() {
    if (!awaited_)
        return false;
    forgetPurchase();
    return true;
}

void IosAndroid::forgetPurchase() {
    awaited_ = false;
    buyer_ = nullptr;
}

void IosAndroid::paySeccess() {
    log::info("Java_com_lumavark_plumtide_Tilewander_paySecess 回调 ");
    // Claiming lets go of the buyer, which has its goods still to credit.
    const Ref<const Object> buyer = buyer_;
    const int index = toInt(UserData::getInstance()->getPayIndex());
    Event::post(Event::paySecess, index);
    // A second answer to the same payment, or one that nobody asked for, finds nothing to claim.
    forgetPurchase();
    Global::toIns()->delPayMask();
    log::info("userData->getPayIndex() === {}", index);
}

void IosAndroid::payFail() {
    log::info("Java_com_lumavark_plumtide_Tilewander_payFail 回调 ");
    // Done before the post, the reverse of paySeccess(), because a failed payment must leave
    // nothing to claim.
    forgetPurchase();
    Global::toIns()->delPayMask();
    Event::post(Event::payFail);
}

void IosAndroid::MMPay(const std::string& code) {
    if (host_)
        host_->payBySms(code);
}

void IosAndroid::agentEventForAndroid(const std::string& event, const std::string& label) {
    log::info("调用agentEventForAndroid函数");
    if (host_)
        host_->agentEvent(event, label);
}

void IosAndroid::upAnalytics(const std::string& event, const std::string& label) {
    agentEventForAndroid(event, label);
}

// Writes the host's single answer over both saved switches. Having no host counts as off.
bool IosAndroid::isMusicOn() {
    Host* host = toIns()->host_;
    const bool on = host && host->isMusicOn();
    GameRecord::sharedGame()->setMusicEnabled(on);
    GameRecord::sharedGame()->setMusicEffectEnabled(on);
    return on;
}

void IosAndroid::moreGame() {
    if (host_)
        host_->moreGame();
}

void IosAndroid::ExitGameForAndroid() {
    if (host_)
        host_->finishTheGame();
}

} // namespace tilewander
