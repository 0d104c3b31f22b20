/*
 * Builds a label from a picture and a value beside it, which pops up, rises, fades and then
 * removes itself. It is built invisible, so it shows only once playUpgradeAction runs.
 */
#include "Objects/UpgradePropLabel.h"

#include "Widgets/Placing.h"
#include "engine/action/Actions.h"
#include "engine/text/GlyphLabel.h"

#include <algorithm>

namespace tilewander {
namespace {

constexpr Size glyph{20, 31};
constexpr int pictureTag = 1001;
constexpr int valueTag = 1002;

ActionPtr getUpgradeAction(float wait) {
    return sequence(delay(wait),
                    together(fadeTo(0.2f, opaque), sequence(scaleTo(0.2f, 1.2f), scaleTo(0.2f, 1))),
                    together(moveBy(2, {0, 200}), sequence(delay(0.5f), fadeTo(1, 0))));
}

} // namespace

UpgradePropLabel::UpgradePropLabel(std::string_view picture, std::string_view value) {
    auto* propName = Sprite::create(picture);
    auto* propVal = GlyphLabel::create(value, "upgradeFont.png", glyph);
    const Size name = propName->getContentSize();
    // The width counts one glyph for each byte, so the value should use single-byte characters. A
    // picture 40 wide with "+12" gives 60 for the value and, with one spare glyph, 120 in all.
    const float valueWidth = glyph.width * static_cast<float>(value.size());
    const float height = std::max(name.height, glyph.height);

    setContentSize({name.width + valueWidth + glyph.width, height});
    setAnchorPoint(centred);
    addPlaced(*this, propName, {.at = {name.width / 2, height / 2}, .tag = pictureTag});
    addPlaced(*this, propVal, {.at = {name.width + valueWidth / 2, height / 2}, .tag = valueTag});
    // The fades run on the label itself, so its opacity has to reach both children.
    setCascadeOpacity(true);
    setOpacity(0);
}

void UpgradePropLabel::playUpgradeAction(float wait, std::function<void()> callback) {
    setScale(0.3f);
    // After the wait, the pop takes 0.4 seconds and the rise 2. The label is fully faded 1.5
    // seconds into the rise, but the callback comes at its end, just before the label is removed.
    // An empty callback is allowed.
    runAction(sequence(getUpgradeAction(wait), call([callback = std::move(callback)] {
                           if (callback)
                               callback();
                       }),
                       removeSelf()));
}

} // namespace tilewander
