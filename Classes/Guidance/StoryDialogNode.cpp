/*
 * Shows a speaker's picture with a text bubble that swings open beside it. The kind picks a row of
 * the table, from which build makes a chain of speaker, bubble and label. The bubble waits at zero
 * size, transparent and turned by a quarter, until showDialog brings it to its final state. With
 * an unknown kind nothing is built, and showDialog only notes its flag.
 */
#include "Guidance/StoryDialogNode.h"

#include "Core/MusicEngine.h"
#include "Core/PlistData.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <array>

namespace tilewander {
namespace {

struct KindLook {
    const char* speaker;
    Point speakerAnchor;
    Point bubbleAnchor;
    // Gives the bubble's place inside the speaker from the speaker's size: for the first kind, 120
    // by 130 gives (100, 100).
    Point (*bubbleAt)(Size speaker);
    Point labelAnchor;
    float bubbleTurn;
    bool mirrored;
};

// The kind is the index into this table, so the rows must keep the order of the Kind values.
const std::array kinds{
    KindLook{"speaker_1.png",
             {0, 0.35f},
             {0, 0.45f},
             [](Size s) {
                 return Point{s.width / 1.2f, s.height / 1.3f};
             },
             {0.43f, 0.5f},
             -90,
             false},
    KindLook{"speaker_2.png",
             {0.84f, 0.1f},
             {1, 0.45f},
             [](Size s) {
                 return Point{40, s.height / 1.5f};
             },
             {0.5f, 0.5f},
             90,
             true},
    KindLook{"jiaoxuetouxiang1.png",
             {0, 0.5f},
             {0, 0.45f},
             [](Size s) {
                 return Point{s.width + 10, s.height * 0.5f - 10};
             },
             {0.43f, 0.5f},
             -90,
             false},
};

constexpr float fontSize = 22;
constexpr Color textColour{82, 0, 0};
constexpr float textMargin = 63; ///< What the bubble's tail and rim leave of its width.
constexpr float soundDelay = 0.4f;

} // namespace

StoryDialogNode::StoryDialogNode(int kind, std::string_view text) {
    if (kind >= 0 && kind < std::ssize(kinds))
        build(kind, text);
}

void StoryDialogNode::build(int kind, std::string_view text) {
    const KindLook& look = kinds[kind];
    auto* speaker = Sprite::createWithSpriteFrameName(look.speaker);
    const Size speakerSize = speaker->getContentSize();
    speaker->setAnchorPoint(look.speakerAnchor);
    addChild(speaker);
    setContentSize(speakerSize);

    bubble_ = Sprite::createWithSpriteFrameName("storyDialogBg.png");
    bubble_->setFlipX(look.mirrored);
    bubble_->setAnchorPoint(look.bubbleAnchor);
    bubble_->setPosition(look.bubbleAt(speakerSize));
    speaker->addChild(bubble_);

    const Size bubbleSize = bubble_->getContentSize();
    // The text wraps within the bubble's width less the margin: a bubble 300 wide leaves 237.
    auto* label =
        Label::create(text, gameFont(), fontSize, {bubbleSize.width - textMargin, bubbleSize.height},
                      TextAlign::Left, VerticalAlign::Center);
    label->setColor(textColour);
    label->setAnchorPoint(look.labelAnchor);
    label->setPosition({bubbleSize.width / 2, bubbleSize.height / 2});
    bubble_->addChild(label);

    // Without this the label would stay visible while the bubble is transparent.
    bubble_->setCascadeOpacity(true);
    bubble_->setRotation(look.bubbleTurn);
    bubble_->setOpacity(0);
    bubble_->setScale(0);
}

void StoryDialogNode::showDialog(bool silent) {
    silent_ = silent;
    if (!bubble_)
        return;
    bubble_->runAction(together(scaleTo(0.3f, 1), fadeTo(0.2f, opaque),
                                sequence(delay(0.25f), elasticOut(rotateTo(1.0f, 0), 0.4f))));
    // The flag is read when the timer fires, so a later call within the delay decides for both
    // sounds.
    runAfter(soundDelay, [this] {
        if (!silent_)
            playSound("PAGE");
    });
}

} // namespace tilewander
