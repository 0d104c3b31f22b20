/*
 * Builds a banner from digit nodes and caption sprites and moves it between two states. Creation
 * makes the parts at zero opacity; the first `combo` marks the label as showing, fades them in and
 * slides the label into place from one width to the right. Later calls replace both digit nodes,
 * lay the parts out again and pulse the new digits. Parts are looked up by tag, because the digit
 * nodes are replaced while the label lives on. The slide ends at the position held when it starts,
 * so the label has to be placed before its first `combo`.
 */
#include "Objects/ComboLabel.h"

#include "Widgets/Placing.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace tilewander {
namespace {

namespace Part {
constexpr int chainDigits = 1001;
constexpr int chainCaption = 1002;
constexpr int plusCaption = 1003;
constexpr int powerDigits = 1004;
constexpr int percentSign = 1005;
} // namespace Part

// Puts rebuilt digits in front of the captions, which stay at 0, so that a pulse swells over them.
constexpr int rebuiltZ = 2;
constexpr int slideTag = 1;
constexpr float chainDigitsHeight = 79;
constexpr float powerDigitsHeight = 25;
/// Between the chain's digits and the power's caption.
constexpr float gap = 10;
/// How much narrower the label is once the chain grows, so that the caption reaches past the corner.
constexpr float grownTrim = 20;
constexpr float fadeTime = 0.1f;

// Gives 0 for empty or non-numeric text, because `from_chars` leaves the value alone when it
// fails. Trailing characters are ignored, so "12a" gives 12.
int parsed(std::string_view text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

Sprite* hiddenPicture(std::string_view picture, Point anchor) {
    auto* sprite = Sprite::createWithSpriteFrameName(picture);
    sprite->setAnchorPoint(anchor);
    sprite->setOpacity(0);
    return sprite;
}

// The second factor undoes the first: 1.5 and then 1 / 1.5 end at the starting scale, after twice
// `duration`.
ActionPtr pulse(float factor, float duration) {
    return sequence(backOut(scaleBy(duration, factor)), backIn(scaleBy(duration, 1 / factor)));
}

/// Each digit of a digit node.
template <class Visit>
void forEachDigit(const Node& digits, Visit visit) {
    // Relies on `digits`, which stores the character count as user data and tags the sprites from
    // 0.
    for (int place = 0; place < digits.getUserData(); ++place) {
        if (Node* digit = digits.getChildByTag(place))
            visit(*digit);
    }
}

} // namespace

ComboLabel* ComboLabel::createWithCombo(std::string_view comboText, std::string_view plusText) {
    auto* label = make<ComboLabel>();
    return label->initWithCombo(comboText, plusText) ? label : nullptr;
}

bool ComboLabel::initWithCombo(std::string_view comboText, std::string_view plusText) {
    comboNum = parsed(comboText);
    plusNum = parsed(plusText);
    // The chain is drawn from the text as given, the power from its parsed number, so a power of
    // "007" shows as 7.
    addChild(getComboNode(comboText), 0, Part::chainDigits);
    addChild(hiddenPicture("combo_label.png", {0.5f, 0}), 0, Part::chainCaption);
    addChild(getPlusNode(fmt::format("{}", plusNum)), 0, Part::powerDigits);
    addChild(hiddenPicture("plus_label.png", {0.5f, 1}), 0, Part::plusCaption);
    // Laid out with the rest, but the power is shown as a plain number.
    Sprite* percent = hiddenPicture("plus_num_percent.png", centred);
    percent->setVisible(false);
    addChild(percent, 0, Part::percentSign);
    layOut(0);
    setAnchorPoint(centred);
    return true;
}

void ComboLabel::combo(int count, int value) {
    comboNum = count;
    plusNum = value;
    if (comboShowing)
        changeComboNum();
    else
        startCombo();
}

void ComboLabel::startCombo() {
    comboShowing = true;
    fadeInParts();
    const Point at = getPosition();
    setPosition({at.x + getContentSize().width, at.y});
    runAction(backOut(moveTo(0.3f, at)), slideTag);
}

void ComboLabel::changeComboNum() {
    // The old node goes before the new one takes over its tag, so that `layOut` can only measure
    // the new one.
    removeChildByTag(Part::chainDigits);
    ++comboNum;
    Node* chain = getComboNode(fmt::format("{}", comboNum));
    removeChildByTag(Part::powerDigits);
    Node* power = getPlusNode(fmt::format("{}", plusNum));
    addChild(chain, rebuiltZ, Part::chainDigits);
    addChild(power, rebuiltZ, Part::powerDigits);
    layOut(grownTrim);
    chain->runAction(pulse(1.5f, 0.1f));
    power->runAction(pulse(1.2f, 0.2f));
    // A slide still running would pull the label back to the place it had before its size changed.
    stopActionByTag(slideTag);
    placeInCorner();
}

Node* ComboLabel::getComboNode(std::string_view text) const {
    return digits(text, "combo_num_{}.png", chainDigitsHeight);
}

Node* ComboLabel::getPlusNode(std::string_view text) const {
    return digits(text, "plus_num_{}.png", powerDigitsHeight);
}

void ComboLabel::placeInCorner() {
    if (!getParent())
        return;
    const Size board = getParent()->getContentSize();
    const Size size = getContentSize();
    // With the centred anchor the label's right edge meets the board's, and its top edge lies half
    // its height below the board's. After a trim of 20 the caption therefore ends 20 past the
    // board's right edge.
    setPosition({board.width - size.width / 2, board.height - size.height});
}

Node* ComboLabel::digits(std::string_view text, std::string_view pattern, float height) const {
    auto* node = Node::create();
    float x = 0;
    for (std::size_t place = 0; place < text.size(); ++place) {
        auto* digit = Sprite::createWithSpriteFrameName(fmt::format(fmt::runtime(pattern), text[place]));
        // Digits made before the first `combo` wait for `fadeInParts`; rebuilt ones must be opaque
        // from the start, as nothing fades them in.
        if (!comboShowing)
            digit->setOpacity(0);
        const Size size = digit->getContentSize();
        addPlaced(*node, digit,
                  {.at = {x + size.width / 2, size.height / 2}, .tag = static_cast<int>(place)});
        x += size.width;
    }
    node->setContentSize({x, height});
    node->setAnchorPoint(centred);
    node->setUserData(static_cast<int>(text.size()));
    return node;
}

void ComboLabel::layOut(float trim) {
    Node* chain = getChildByTag(Part::chainDigits);
    Node* caption = getChildByTag(Part::chainCaption);
    Node* plusCaption = getChildByTag(Part::plusCaption);
    Node* power = getChildByTag(Part::powerDigits);
    Node* percent = getChildByTag(Part::percentSign);
    // The invisible percent sign counts too: without it nothing would be laid out.
    if (!chain || !caption || !plusCaption || !power || !percent)
        return;
    const Size c1 = chain->getContentSize();
    const Size c2 = caption->getContentSize();
    const Size c3 = plusCaption->getContentSize();
    const Size c4 = power->getContentSize();
    const Size c5 = percent->getContentSize();
    const float height = std::max(c1.height, c2.height);
    setContentSize({c1.width + c2.width - trim, height});

    chain->setPosition({c1.width / 2, height / 2});
    // The anchors set in `initWithCombo` make this caption stand on the bottom edge and the
    // power's caption hang from the top one.
    caption->setPosition({c1.width + c2.width / 2, 0});
    plusCaption->setPosition({c1.width + gap + c3.width / 2, height});
    const float powerY = height - c3.height / 2;
    power->setPosition({c1.width + c3.width + gap + c4.width / 2, powerY});
    percent->setPosition({c1.width + c3.width + gap + c4.width + c5.width / 2, powerY});
}

void ComboLabel::fadeInParts() {
    for (const int part : {Part::chainCaption, Part::plusCaption, Part::percentSign}) {
        if (Node* node = getChildByTag(part))
            node->runAction(fadeTo(fadeTime, opaque));
    }
    for (const int part : {Part::chainDigits, Part::powerDigits}) {
        if (const Node* digitsNode = getChildByTag(part))
            forEachDigit(*digitsNode, [](Node& digit) { digit.runAction(fadeTo(fadeTime, opaque)); });
    }
}

} // namespace tilewander
