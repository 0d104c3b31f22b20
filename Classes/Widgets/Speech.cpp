/*
 * Types text into a label step by step, and makes speech bubbles whose line is put in by an event
 * of their opening animation. Typing lives wholly in one tagged action on the label, so a new text
 * can replace a running one. `loadSpeechBubble` adds the armature file that bubbles are created
 * from.
 */
#include "Widgets/Speech.h"

#include "Core/Lang.h"
#include "Core/PlistData.h"
#include "engine/action/Actions.h"
#include "engine/text/Label.h"

namespace tilewander {
namespace {

constexpr int typingTag = 1;
constexpr Color ink{109, 32, 18};

Label* createBubbleLabel(std::string_view line, const BubbleText& style) {
    auto* label =
        Label::create(line, gameFont(), style.fontSize, style.box, TextAlign::Left, style.verticalAlign);
    // The bubble is flipped too, so the second flip cancels it: -1 × -1 = 1. Anchored at its right
    // edge, a flipped box 190 wide still spans 0 to 190 from its position.
    label->setAnchorPoint({style.mirrored ? 1.f : 0.f, 1});
    label->setScaleX(style.mirrored ? -1.f : 1.f);
    label->setPosition(style.position);
    label->setColor(ink);
    return label;
}

} // namespace

void typeText(ui::Label& label, std::string text, const Typing& typing) {
    label.stopActionByTag(typingTag);
    label.setText({});

    auto typeNext = [&label, text = std::move(text), lineWidth = typing.lineWidth,
                     mouth = Weak<Node>(typing.mouth), shownBytes = std::size_t{0}]() mutable {
        shownBytes = Lang::nextCharacter(text, shownBytes);
        // Line breaks go only into the shown copy, so `shownBytes` keeps counting in the unbroken
        // text.
        label.setText(Lang::insertEnter(text.substr(0, shownBytes), lineWidth));
        if (mouth)
            mouth->setVisible(!mouth->isVisible());
        if (shownBytes >= text.size())
            label.stopActionByTag(typingTag);
    };
    label.runAction(repeatForever(sequence(delay(typing.interval), call(std::move(typeNext)))), typingTag);
}

void loadSpeechBubble() {
    ArmatureCache::instance().addFile("zhanqianduibai0.png", "zhanqianduibai0.plist",
                                      "zhanqianduibai.ExportJson");
}

Armature* createSpeechBubble(std::string line, const BubbleText& style) {
    auto* bubble = Armature::create("zhanqianduibai");
    bubble->setScaleX(style.mirrored ? -1.f : 1.f);
    bubble->setFrameHandler([line = std::move(line), style](Armature& self, const std::string& event) {
        if (Bone* bone = self.getBone("shuohuazuobiao"); bone && event == "1") {
            bone->setDisplay(createBubbleLabel(line, style));
            bone->showDisplay(0);
        }
    });
    bubble->play("duibai");
    return bubble;
}

} // namespace tilewander
