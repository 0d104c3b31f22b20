/*
 * Shows the help panels one at a time, with a button that leads on until the last page, where
 * another one closes the popup; both follow from page_.
 */
#include "Scenes/Popup/GameHelpLayer.h"

#include "Core/Lang.h"
#include "Widgets/UIButtonHelper.h"
#include "analytics/Analytics.h"

namespace tilewander {
namespace {

constexpr int pageCount = 5;

} // namespace

void GameHelpLayer::initPopup(std::string_view layoutFile) {
    PopupBaseLayer::initPopup(layoutFile);
    nextButton_ = wireButton(*getLayout(), "nextBtn", [this] { nextBtnEvent(); });
    nextButton_->setTouchLimit(false);
    knowButton_ = wireButton(*getLayout(), "knowBtn", [this] { knowBtnEvent(); });
    refreshUI();
    analytics::event("126", "查看帮助");
}

void GameHelpLayer::refreshUI() {
    for (int page = 1; page <= pageCount; ++page)
        getLayout()->setVisibleOf(Lang::format("help%d_panel", page), page == page_);
    // The two conditions exclude each other, so one button is available at a time.
    nextButton_->setAvailable(page_ < pageCount);
    knowButton_->setAvailable(page_ == pageCount);
}

void GameHelpLayer::nextBtnEvent() {
    // Stops at the last page: from 5, a further call gives min(6, 5) = 5.
    page_ = std::min(page_ + 1, pageCount);
    refreshUI();
}

void GameHelpLayer::knowBtnEvent() {
    closePopup();
}

} // namespace tilewander
