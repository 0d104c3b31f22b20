#pragma once

#include "Rules/Items.h"
#include "Widgets/PopupBaseLayer.h"
#include "engine/ui/Label.h"

#include <array>
#include <vector>

namespace tilewander {

/// One reward of a sweep.
using WipeItem = ObjectItem;

/// The rewards of sweeping a level won with three stars, and the offer of one more sweep or ten. The opener
/// has checked the stars, the ticket and the stamina, and takes the first ticket itself.
class WipeDataLayer : public PopupBaseLayer {
public:
    static WipeDataLayer* create() { return make<WipeDataLayer>(); }
    WipeDataLayer();
    ~WipeDataLayer() override;

    /// Takes the stamina of the first sweep.
    void initWipeData(int levelId, int count);
    void initPopup(std::string_view layoutFile, bool fromResult);

    int getLevelId() const { return levelId_; }

private:
    void refreshItem(int sweeps);
    void randomItem(int sweeps);
    void addExtraReward(int sweeps);
    void showCoins(int sweeps);
    void showReward(int slot);
    void slideIn(ui::Widget& panel, int slot);
    ui::Widget& rewardPanel(int slot) const;
    void refreshBtnStatus(const Node& panel);
    void refreshTitle(int sweeps);
    void refreshTicketLabel();
    void setButtonsEnabled(bool enabled);

    void touchWipeOneBtnEvent();
    void touchWipeTenBtnEvent();
    /// Takes the tickets and the stamina of so many sweeps, then shows and credits their rewards.
    void sweep(int sweeps);
    void addPowerSelector();
    void addTicketSelector();
    void payWipeTicketSuccess();
    void refreshPieceBar();

    int levelId_ = 0;
    int sweepCount_ = 0;
    std::vector<WipeItem> rewards_;
    ui::Label* titleLabel_ = nullptr;
    ui::Label* ticketLabel_ = nullptr;
    ui::Button* oneButton_ = nullptr;
    ui::Button* tenButton_ = nullptr;
    bool fromResult_ = false;
    std::array<float, 5> panelHomeX_{}; ///< Where the coin panel and the four reward panels come to rest.
    bool piecesGained_ = false;         ///< A pet's pieces were among the rewards shown.
};

/// Opens the sweep of a level over `opener` and takes the ticket of its first sweep.
WipeDataLayer* openSweep(Node& opener, int levelId, bool fromResult);

} // namespace tilewander
