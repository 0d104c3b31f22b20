#pragma once

#include "Core/Prelude.h"
#include "engine/scene/Node.h"

#include <string_view>

namespace tilewander {

/// The banner in the board's top right corner that counts the matches that one move has chained, and the
/// power that the chain has earned. It is made hidden and shows with its first `combo`.
class ComboLabel : public Node {
public:
    /// The first text is the chain's length, the second its power. Null when the label cannot be made.
    static ComboLabel* createWithCombo(std::string_view comboText, std::string_view plusText);
    bool initWithCombo(std::string_view comboText, std::string_view plusText);

    /// Shows the label, or counts one more link of the chain, with the power of that link.
    void combo(int count, int value);
    void startCombo();
    void changeComboNum();

    /// Digits drawn from pictures, one sprite per character, tagged by its place in the text.
    Node* getComboNode(std::string_view text) const;
    Node* getPlusNode(std::string_view text) const;

    int getComboNum() const { return comboNum; }
    int getPlusNum() const { return plusNum; }
    bool isComboShowing() const { return comboShowing; }
    /// At the top right of the board that holds it, in the board's own space.
    void placeInCorner();

private:
    Node* digits(std::string_view text, std::string_view pattern, float height) const;
    /// Sizes the label to the chain's digits and caption, less `trim`, and lays out its parts.
    void layOut(float trim);
    void fadeInParts();

    int comboNum = 0;
    int plusNum = 0;
    bool comboShowing = false;
};

} // namespace tilewander
