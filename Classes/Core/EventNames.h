/*
 * Holds the text names under which notifications are posted and observed, grouped by subject. They
 * are compile-time views of literals, so poster and observer share one spelling, and a mistyped
 * constant fails to build where a mistyped literal would not. Event::post() sends a name with an
 * int payload, which is 0 unless the poster gives another, and Event::add() takes the same
 * constant on the observing side.
 */
#pragma once

#include <string_view>

// Every notification of the game. The spellings are exact, slips included.
namespace tilewander::Event {

using Name = std::string_view;

// The profile has changed.
constexpr Name exp = "exp";
constexpr Name hideFirstCharge = "hideFirstCharge";
constexpr Name refreshBtn = "refreshBtn";
constexpr Name refreshRechargeLayer = "refreshRechargeLayer";
constexpr Name refreshShopTipCoin = "refreshShopTipCoin";
constexpr Name userCoin = "userCoin";
constexpr Name userDiamond = "userDiamond";
constexpr Name userGetPower = "userGetPower";
constexpr Name userOnlineRewardReplyTime = "userOnlineRewardReplyTime";
constexpr Name userPowerReplyTime = "userPowerReplyTime";
constexpr Name userVip = "userVip";

// The top bar's red dots.
constexpr Name hideHonorPoint = "hideHonorPoint";
constexpr Name hideMainTaskPoint = "hideMainTaskPoint";
constexpr Name hidePetHomePoint = "hidePetHomePoint";
constexpr Name hideRechargeBtnPoint = "hideRechargeBtnPoint";
constexpr Name hideSildTaskPoint = "hideSildTaskPoint";
// The other five dots of this group have both a show and a hide name; this one has no hide partner
// here.
constexpr Name showFirstChargePackagePoint = "showFirstChargePackagePoint";
constexpr Name showHonorPoint = "showHonorPoint";
constexpr Name showMainTaskPoint = "showMainTaskPoint";
constexpr Name showPetHomePoint = "showPetHomePoint";
constexpr Name showRechargeBtnPoint = "showRechargeBtnPoint";
constexpr Name showSildTaskPoint = "showSildTaskPoint";

// Purchases.
constexpr Name packagePaySuccess = "packagePaySuccess";
// IosAndroid::payFail() posts this with no payload, after it has forgotten the purchase and
// removed the pay mask. A handler therefore has nothing left to claim.
constexpr Name payFail = "payFail";
// IosAndroid::paySeccess() posts this while the purchase still stands, so that a handler can claim
// it; the first claim shuts out later ones. The index is the one that was asked for: a quick
// recharge arrives as QuickRecharge, although the host was given the code of DiamondTier1.
constexpr Name paySecess = "paySecess"; ///< Carries the pay index.
constexpr Name propPaySuccess = "propPaySuccess";
// A plain post sends 0, so the poster has to pass this 1 explicitly.
constexpr Name quickPaySuccess = "quickPaySuccess"; ///< Carries 1.
constexpr Name refreshDiamondInTipLayer = "refreshDiamondInTipLayer";
constexpr Name refreshTicketInTipLayer = "refreshTicketInTipLayer";
constexpr Name relivePaySuccess = "relivePaySuccess";
constexpr Name skipCustomPaySuccess = "skipCustomPaySuccess";
constexpr Name superPotionPaySuccess = "superPotionPaySuccess";
constexpr Name unlockPetInUpStageLayerPaySuccess = "unlockPetInUpStageLayerPaySuccess";
constexpr Name unlockPetPaySuccess = "unlockPetPaySuccess";
constexpr Name wipeTicketInwipeLayerPaySuccess = "wipeTicketInwipeLayerPaySuccess";
constexpr Name wipeTicketPaySuccess = "wipeTicketPaySuccess";

// The tutorial.
constexpr Name petAppear = "EVT_PET_APPEAR";
/// Carries the allowed action; 0 when the overlay goes.
constexpr Name changeAcceptAction = "changeAcceptAction";
constexpr Name doSwipeDownAction = "doSwipeDownAction";
constexpr Name doSwipeLeftAction = "doSwipeLeftAction";
constexpr Name doSwipeRightAction = "doSwipeRightAction";
constexpr Name doSwipeUpAction = "doSwipeUpAction";
constexpr Name doTouchAction = "doTouchAction";
constexpr Name fightGuidanceAction = "fightGuidanceAction";

// Progress banners.
constexpr Name showCollectPiecePro = "showCollectPiecePro";
// A handler receives the payload but not the name that it came under, and the ids of honours, main
// tasks and side tasks are all plain ints. One handler added for several of these names could not
// tell them apart.
constexpr Name showHonorFinishPro = "showHonorFinishPro";       ///< Carries the honour id.
constexpr Name showMainTaskFinishPro = "showMainTaskFinishPro"; ///< Carries the main task id.
constexpr Name showTaskFinishPro = "showTaskFinishPro";         ///< Carries the side task id.

// From screen to screen.
constexpr Name cleanTopMenuLayer = "cleanTopMenuLayer";
constexpr Name closeGameResultLayer = "closeGameResultLayer";
constexpr Name closePetUpgrade = "closePetUpgrade";
constexpr Name closePopup = "closePopup";
constexpr Name closeTaskLayer = "closeTaskLayer";
constexpr Name closeWipeDataLayer = "closeWipeDataLayer";
constexpr Name dragLeft = "dragLeft";
constexpr Name dragRigth = "dragRigth";
// The text differs from the constant, so a search for one does not find the other. startRenderer()
// posts it when a host brings a new surface to a game that is already running, after the renderer
// has reloaded its resources. GameApp::applicationWillEnterForeground() does not post it.
constexpr Name comeToForeground = "event_come_to_foreground";
constexpr Name getNewPet = "getNewPet"; ///< Carries the pet id.
constexpr Name guidanceSuperPotion = "guidanceSuperPotion";
constexpr Name openBattleFailLayer = "openBattleFailLayer";
constexpr Name openPetHomeLayer = "openPetHomeLayer";
constexpr Name refreshExpAndLevel = "refreshExpAndLevel";
constexpr Name refreshFailTip = "refreshFailTip";
constexpr Name refreshLevelInGame = "refreshLevelInGame";
constexpr Name refreshMaterial = "refreshMaterial";
constexpr Name refreshPetContri = "refreshPetContri";
constexpr Name refreshPetInCustomDataLLayer = "refreshPetInCustomDataLLayer";
constexpr Name refreshPieceProBar = "refreshPieceProBar";
constexpr Name refreshPrivillege = "refreshPrivillege";
constexpr Name refreshShopItem = "refreshShopItem";
constexpr Name refreshWipeNum = "refreshWipeNum";
constexpr Name relive = "relive";
constexpr Name resetPetDeltaLevel = "resetPetDeltaLevel";
constexpr Name showBtnInPetHomePoint = "showBtnInPetHomePoint";
constexpr Name triggerClosePopup = "triggerClosePopup";
constexpr Name userBag = "userBag";

} // namespace tilewander::Event
