#include "Scenes/Popup/PetHomeLayer.h"

#include "Classes/OnAPage.h"
#include "config/PetConfig.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Label.h"

#include <map>

namespace tilewander {
namespace {

constexpr float descriptionFont = 18;

/// The letters on each line of the label's text, from the top, as it wraps in the label's box.
std::vector<int> lineLengths(const ui::Label& label) {
    const auto layout =
        engine::layOutText(engine::decodeUtf8(label.getText()),
                           {.fontSize = descriptionFont, .box = {label.getContentSize().width, 0}});
    std::map<float, int, std::greater<>> byBaseline;
    for (const auto& letter : layout.letters)
        ++byBaseline[letter.pen.y];
    std::vector<int> lengths;
    for (const auto& [baseline, count] : byBaseline)
        lengths.push_back(count);
    return lengths;
}

class ThePetHome : public OnAPage {};

TEST_F(ThePetHome, WrapsEachDescriptionFromItsMarginInLinesOfLikeLength) {
    for (const PetConfig* pet : PetConfig::all()) {
        auto* home = openPopup<PetHomeLayer>(*page, PopupTag::petHome, "home.json", pet->id);
        game.run(popupMotion);
        const auto& label = *home->getLayout()->find<ui::Label>("des");
        EXPECT_EQ(label.getText(), pet->des) << pet->id;
        const std::vector<int> lines = lineLengths(label);
        ASSERT_FALSE(lines.empty()) << pet->id;
        EXPECT_LE(lines.size(), 2U) << "the box holds two lines; pet " << pet->id;
        EXPECT_GE(lines.back() * 4, lines.front() * 3) << "the last line is not left short; pet " << pet->id;
        home->removeFromParent();
        game.run(1);
    }
}

} // namespace
} // namespace tilewander
