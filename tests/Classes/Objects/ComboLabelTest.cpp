/*
 * Reads the combo label back from its node tree to check the numbers it shows, its opacity and its
 * place on the board. The fixture makes the label and shows it in a running game; the test then
 * reports links of growing length and rebuilds each number from the names of the digit pictures.
 */
#include "Objects/ComboLabel.h"
#include "engine/scene/Sprite.h"
#include "playtest/Driver.h"

#include <gtest/gtest.h>

#include <string>

namespace tilewander {
namespace {

constexpr int chainDigits = 1001;
constexpr int powerDigits = 1004;

/// The characters that a digit node shows, read back from its pictures.
std::string shown(const ComboLabel& label, int part, std::string_view prefix) {
    // The digits node keeps its number of places in its user data. A missing node gives an empty
    // text, and a place without a picture of this prefix adds nothing, so 36 reads as "36" only if
    // both digits are there.
    std::string text;
    const Node* digits = label.getChildByTag(part);
    for (int place = 0; digits && place < digits->getUserData(); ++place) {
        const auto* digit = digits->getChildByTag<Sprite>(place);
        const std::string_view name = digit ? digit->getPictureName() : "";
        if (name.starts_with(prefix))
            text += name.substr(prefix.size(), 1);
    }
    return text;
}

class AComboLabel : public testing::Test {
protected:
    ComboLabel& make(std::string_view power) {
        label = ComboLabel::createWithCombo("2", power);
        game.show(label.get());
        return *label;
    }

    playtest::Driver game{{.launch = false}};
    // Declared after the driver, so this reference is dropped before the game is torn down.
    Ref<ComboLabel> label;
};

TEST_F(AComboLabel, ShowsTheChainFromTwoAndThePowerOfEachLink) {
    ComboLabel& combo = make("36");
    EXPECT_EQ(combo.getChildByTag(chainDigits)->getChildByTag(0)->getOpacity(), 0)
        << "hidden until the first link";

    // The label shows one more than the link's number: link 1 reads "2", link 2 reads "3" and link
    // 11 reads "12".
    combo.combo(1, 36);
    game.run(0.5f);
    EXPECT_TRUE(combo.isComboShowing());
    EXPECT_EQ(shown(combo, chainDigits, "combo_num_"), "2");
    EXPECT_EQ(shown(combo, powerDigits, "plus_num_"), "36");
    EXPECT_EQ(combo.getChildByTag(chainDigits)->getChildByTag(0)->getOpacity(), opaque);
    const float firstWidth = combo.getContentSize().width;

    combo.combo(2, 0);
    game.run(0.5f);
    EXPECT_EQ(shown(combo, chainDigits, "combo_num_"), "3");
    EXPECT_EQ(shown(combo, powerDigits, "plus_num_"), "0");
    // Its caption reaches past the corner once the chain has grown.
    EXPECT_FLOAT_EQ(combo.getContentSize().width, firstWidth - 20);
    const Size board = combo.getParent()->getContentSize();
    // The expected place is worked out from the label's present width, so it holds after the
    // narrowing too.
    EXPECT_EQ(combo.getPosition(), (Point{board.width - combo.getContentSize().width / 2,
                                          board.height - combo.getContentSize().height}));

    // No time runs before the next checks: the digits must be right as soon as combo() returns,
    // also when their number grows.
    combo.combo(11, 120);
    EXPECT_EQ(shown(combo, chainDigits, "combo_num_"), "12");
    EXPECT_EQ(shown(combo, powerDigits, "plus_num_"), "120");
}

} // namespace
} // namespace tilewander
