#pragma once

#include "Core/Prelude.h"
#include "engine/armature/Armature.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Label.h"

// How characters talk.
namespace tilewander {

struct Typing {
    int lineWidth = 0;      ///< In Chinese characters.
    float interval = 0.05f; ///< From one character to the next.
    Node* mouth = nullptr;  ///< Shown and hidden in turn while the text is typed.
};

/// Types the text into the label, a whole character at a time, in place of what was being typed there.
void typeText(ui::Label& label, std::string text, const Typing& typing);

struct BubbleText {
    float fontSize = 22;
    Size box{190, 76};
    VerticalAlign verticalAlign = VerticalAlign::Top;
    Point position{-10, 10}; ///< Of the box's upper corner, from the bubble's text bone.
    bool mirrored = false;   ///< Turns the bubble to the other side, and keeps the text readable.
};

/// A speech bubble that is popping open; the line appears in it once there is room.
Armature* createSpeechBubble(std::string line, const BubbleText& style = {});
void loadSpeechBubble();

} // namespace tilewander
