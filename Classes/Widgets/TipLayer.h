#pragma once

#include "Rules/Ids.h"
#include "Widgets/PopupBaseLayer.h"

namespace tilewander {

/// What a `TipLayer` shows or offers.
enum class TipMode {
    MessageWithCoin,
    Message,
    Coins,
    Stamina,
    SweepTickets,
    Diamonds,
    SuperPotion, ///< For the pet whose id is the dialog's tag.
    PropPack,
    Revive,
};

/// The confirm dialog of the economy. It credits and charges nothing: its selector, which gets the dialog
/// as sender, does. Widgets/Offers.h has the common offers ready made.
class TipLayer : public PopupBaseLayer {
public:
    static TipLayer* create() { return make<TipLayer>(); }
    TipLayer();

    void initPopup(std::string_view layoutFile);
    /// `text` is for the two message modes, `propId` for a prop pack. Coins and stamina are worded as a
    /// friendly offer with `offerWording`, else as a shortage.
    void setBuyTip(TipMode mode, std::string_view text = {}, bool offerWording = true,
                   ItemId propId = ItemId::None);
    /// The coins that a shortage is about; set it before `setBuyTip`.
    void setNeedCoin(int coins) { needCoin_ = coins; }
    /// Whether the dialog closes two seconds after a confirm.
    void setAutoClose(bool closes) { autoClose_ = closes; }
    /// Takes no more confirms, and closes in two seconds.
    void autoCloseTip();
    void closePopup() override;

protected:
    void closePropLayer(Node* sender, ui::TouchEvent type) override;

private:
    void sureBtnEvent();
    void refreshBtnStatus() { confirmEnabled_ = true; }
    void refreshDiamond();
    void refreshTicket();

    void showOffer(std::string_view message, std::string_view offer);
    void showMessage(std::string_view text);
    void showCoins(bool offerWording);
    void showStamina(bool offerWording);
    void showSweepTickets();
    void showDiamonds();
    void showSuperPotion();
    void showPropPack(ItemId propId);
    void showRevive();

    ui::Button* confirmButton_ = nullptr;
    TipMode mode_ = TipMode::MessageWithCoin;
    int needCoin_ = 0;
    bool autoClose_ = false;
    bool confirmEnabled_ = true;
    bool closedByGame_ = false;
};

} // namespace tilewander
