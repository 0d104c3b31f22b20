#pragma once

#include "Core/Prelude.h"
#include "Rules/Ids.h"
#include "engine/scene/Node.h"

#include <functional>

namespace engine {
class GlyphLabel;
class Sprite;
} // namespace engine

namespace tilewander {

/// The gauge of one hero's anger: the piece to collect and how many of it, a bar, and the skill it charges.
class SkillBar : public Node {
public:
    // The two children that the tutorial points at.
    static constexpr int plateTag = 1;
    static constexpr int gaugeTag = 2;

    /// Fades in, empty.
    SkillBar(AngerType anger, SkillId skill, int angerNeeded);
    /// Fades out and removes itself.
    void retire();

    /// The piece that anger pieces fly to.
    Node* getAngerIcon() const { return angerIcon_; }
    /// `fill` is 0 to 1.
    void showAnger(float fill, int piecesLeft);
    /// The skill is about to fire.
    void lightUp();
    /// Drains the bar, and calls `drained` when it is ready to fill again.
    void powerFullCut(std::function<void()> drained);

private:
    void addPlate(AngerType anger);
    void addSkillPicture(SkillId skill);
    void addGauge(AngerType anger);
    float skillScale() const;
    Point fullBarHome() const;
    void powerFullCutCallBack();
    void skillBarShakeAniSwitch(bool on);
    void skillBarShakeAni();

    int angerNeeded_;
    Sprite* plate_ = nullptr;
    Node* angerIcon_ = nullptr;
    GlyphLabel* count_ = nullptr;
    Sprite* fullPlate_ = nullptr;
    Sprite* skillPicture_ = nullptr;
    Sprite* gauge_ = nullptr;
    Sprite* fill_ = nullptr;
    Node* sparks_ = nullptr;
    Sprite* fullBar_ = nullptr;
    Point home_;
};

} // namespace tilewander
