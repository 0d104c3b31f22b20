/*
 * Changes the player's stamina and runs the one-second clock for gathered stamina and the online
 * gift. Gathered stamina waits in curAddPower_, apart from power_, until setAddTime() empties it.
 */
#include "Core/UserData.h"

#include "Core/Event.h"
#include "config/OnlineRewardConfig.h"
#include "engine/base/Scheduler.h"

namespace tilewander {

void UserData::setPower(int power) {
    if (power == getPower())
        return;
    // The event goes out even when the cap leaves the balance as it was.
    power_.write(rules::cappedPower(getPower(), power, getMaxPower(getVipLevel())));
    Event::post(Event::userGetPower);
}

void UserData::setPowerWithLimite(int power) {
    if (power_.set(power))
        Event::post(Event::userGetPower);
}

void UserData::startSchedule() {
    Scheduler::instance().every(1.0f, [this](float dt) { changeTime(dt); });
}

void UserData::changeTime(float) {
    // The gain comes on the tick after the countdown reaches 0: from 120, that is the 121st tick.
    // Once the pool is full, the countdown rests at 0 until setAddTime() restarts it.
    if (getReplyTime() > 0) {
        replyTime_.assign(getReplyTime() - 1);
        Event::post(Event::userPowerReplyTime);
    } else if (const rules::VipTier* tier = rules::vipTier(getVipLevel());
               tier && curAddPower_ < tier->maxPool) {
        curAddPower_ += tier->poolGain;
        replyTime_.assign(secondsPerPower);
        Event::post(Event::userPowerReplyTime);
    }
    if (getOnlineRewardTime() > 0) {
        onlineRewardTime_.assign(getOnlineRewardTime() - 1);
        Event::post(Event::userOnlineRewardReplyTime);
    }
}

void UserData::setAddTime() {
    curAddPower_ = 0;
    replyTime_.assign(secondsPerPower);
}

void UserData::setAddRewardTimes(int seconds) {
    curAddReward_.assign(OnlineRewardConfig::nextTag(getCurAddReward()));
    onlineRewardTime_.assign(seconds);
}

} // namespace tilewander
