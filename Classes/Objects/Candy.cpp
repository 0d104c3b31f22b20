/*
 * Changes what a board piece is, how it looks and how it moves, as it becomes a gift, an obstacle,
 * loot, a virus or a special. The type and flag are kept in state_, and the picture is swapped to
 * match. Repeating motions run under tags, one each for moving, scaling, webs and glints, so that
 * a new motion ends the old one of its kind. Breathing and pulsing are measured from origScale_,
 * which they read when they start.
 */
#include "Objects/Candy.h"

#include "Core/Global.h"
#include "Core/MusicEngine.h"
#include "Rules/BoardShape.h"
#include "Rules/Fight.h"
#include "engine/action/Actions.h"
#include "engine/action/Animate.h"
#include "engine/base/Chance.h"
#include "engine/base/Log.h"

#include <fmt/format.h>

namespace tilewander {
namespace {

// Action tags, so that a new motion replaces the old one of its kind.
constexpr int moveTag = 1;
constexpr int scaleTag = 2;
constexpr int webTag = 3;
constexpr int glintTag = 4;

constexpr int glintChild = 141;
constexpr int glintZ = 10;
constexpr float colourChangeInterval = 3.0f;
constexpr float bounceFactor = 1.3f;

/// A frame of the loaded sheets; null, and a logged fault, when none has it.
SpriteFrame* frameNamed(std::string_view name) {
    SpriteFrame* frame = Global::getFrameFromName(name);
    log::expect(frame != nullptr, fmt::format("the board's sheets have a frame {}", name));
    return frame;
}

std::string colourPicture(std::string_view prefix, CandyType type) {
    return fmt::format("{}{}.png", prefix, toInt(type));
}

/// Plays frames and comes back to the first.
ActionPtr flipThrough(std::string_view pattern, std::initializer_list<int> numbers, float secondsPerFrame) {
    auto frames = numberedFrames(pattern, numbers);
    // Null if the list is empty or its first frame is missing; the sprite then keeps the last
    // frame played.
    SpriteFrame* first = frames.empty() ? nullptr : frames.front();
    return sequence(animate(frames, secondsPerFrame), callWithNode([first](Node& node) {
                        if (auto* sprite = dynamic_cast<Sprite*>(&node); sprite && first)
                            sprite->setDisplayFrame(first);
                    }));
}

float webRestDelay() {
    return 0.5f + 4 * chance::fraction();
}

// A frame that is missing leaves the piece as it was rather than empty.
void showFrame(Sprite& sprite, std::string_view name) {
    if (SpriteFrame* frame = frameNamed(name))
        sprite.setDisplayFrame(frame);
}

void replaceAction(Node& node, int tag, ActionPtr action) {
    // Without the stop, two motions of one kind would run together and fight over the same
    // property.
    node.stopActionByTag(tag);
    node.runAction(std::move(action), tag);
}

} // namespace

std::vector<SpriteFrame*> numberedFrames(std::string_view pattern, std::initializer_list<int> numbers) {
    std::vector<SpriteFrame*> frames;
    for (const int number : numbers)
        frames.push_back(frameNamed(fmt::format("{}{}.png", pattern, number)));
    return frames;
}

Candy::Candy(CandyType type) : Sprite(frameNamed(colourPicture("ncandy", type))) {
    state_.type = type;
    // Marks, glints and the colour bomb's lights fade in and out with their piece.
    setCascadeOpacity(true);
}

void Candy::setOrigScale(float scale) {
    origScale_ = scale;
}

void Candy::beGift() {
    gift_ = true;
    showFrame(*this, colourPicture("giftCandy", state_.type));
}

void Candy::beStone() {
    state_.type = CandyType::Stone;
    showFrame(*this, "obs_shikuai.png");
}

void Candy::beLoot(CandyType first, int kind, int kinds, std::string_view pictures) {
    if (!log::expect(kind >= 0 && kind < kinds, fmt::format("{} is a kind of {}", kind, pictures)))
        return;
    // Kinds count from 0 and pictures from 1: jewel kind 2 gets the third type from FirstJewel on
    // and the picture candyJewel3.png. The types of one loot family must therefore follow each
    // other without gaps.
    state_.type = CandyType{toInt(first) + kind};
    showFrame(*this, fmt::format("{}{}.png", pictures, kind + 1));
}

void Candy::beJewel(int kind) {
    beLoot(CandyType::FirstJewel, kind, 4, "candyJewel");
}

void Candy::beSkillBook(int kind) {
    beLoot(CandyType::FirstSkillBook, kind, 2, "candySkillBook");
}

void Candy::beExp(int kind) {
    beLoot(CandyType::FirstExp, kind, 2, "candyExp");
}

void Candy::beEggs() {
    state_.type = CandyType::Eggs;
    showFrame(*this, "candyEggs.png");
}

void Candy::beBingkuai() {
    // Ice is a mark of its own: the piece's type is left as it was.
    ice_ = true;
    showFrame(*this, "obs_bingkuai.png");
}

void Candy::beHMuBan(bool horizontal) {
    showFrame(*this, "obs_nmuban.png");
    setRotation(horizontal ? 90 : 0);
}

// Spider webs sway now and then, and shake when a swap touches them.

void Candy::beZhiZhuWang() {
    stopAllActions();
    showFrame(*this, "obs_zhizhuwang1.png");
    restWeb();
}

void Candy::restWeb() {
    // Every six seconds the web plays its six frames twice, which takes 1.2 seconds. The random
    // delay before the first round keeps webs that were set together from swaying in step.
    auto sway =
        repeatForever(sequence(delay(6), repeat(flipThrough("obs_zhizhuwang", {1, 2, 3, 4, 3, 2}, 0.1f), 2)));
    replaceAction(*this, webTag, sequence(delay(webRestDelay()), std::move(sway)));
}

void Candy::shakeZhiZhuWang() {
    stopAllActions();
    showFrame(*this, "obs_zhizhuwang1.png");
    // The shake takes over the tag of the resting sway, and its last act is to start that sway
    // again.
    runAction(sequence(flipThrough("obs_zhizhuwang", {5, 6}, 0.1f), call([this] {
                           stopAllActions();
                           showFrame(*this, "obs_zhizhuwang1.png");
                           restWeb();
                       })),
              webTag);
}

// Viruses

void Candy::catchVirus() {
    stopActionByTag(glintTag);
    removeAllChildren();
    // A running colour timer would otherwise overwrite the virus type with a colour later on.
    colorChangeStop();
    state_.type = CandyType::Virus;
    state_.flag = CandyFlag::Plain;
    proFlag_ = CandyFlag::Plain;
    // Stays set until beVirus gives the piece its new picture; in between the type is already
    // Virus while the old frame still shows.
    virusChanging_ = true;
}

void Candy::beVirus() {
    state_.type = CandyType::Virus;
    virusChanging_ = false;
    showFrame(*this, "obs_du.png");
    breathe(0.1f);
}

void Candy::breathe(float after) {
    // The longer side changes by the smaller share. A 100 by 80 piece swings between 0.96 by 1.07
    // and 1.04 by 0.93 of its scale, which moves its sides by 4 and 5.6.
    const auto [width, height] = getContentSize();
    const float across = width > height ? 0.04f : 0.07f;
    const float upright = width > height ? 0.07f : 0.04f;
    const float scale = origScale_;
    auto breath = repeatForever(sequence(scaleTo(0.8f, scale * (1 - across), scale * (1 + upright)),
                                         scaleTo(0.8f, scale * (1 + across), scale * (1 - upright))));
    replaceAction(*this, scaleTag, sequence(delay(after), std::move(breath)));
}

// Specials

void Candy::takeFlag(CandyFlag special) {
    state_.flag = special;
    proFlag_ = CandyFlag::Plain;
    colorChangeStop();
}

Sprite* Candy::addMark(std::string_view picture) {
    auto* mark = Sprite::createWithSpriteFrame(frameNamed(picture));
    mark->setPosition({getContentSize().width / 2, getContentSize().height / 2});
    addChild(mark);
    return mark;
}

void Candy::bounce() {
    // Returns to the scale that the piece has now, not to origScale_: from 0.8 it goes to 1.04 and
    // back to 0.8. A caller that wants the original size must set it first, as beSpecial does when
    // not quiet.
    const Point scale{getScaleX(), getScaleY()};
    replaceAction(*this, scaleTag,
                  sequence(elasticOut(scaleBy(0.1f, bounceFactor), 0.1f), scaleTo(0.1f, scale.x, scale.y)));
}

void Candy::beSpecial(CandyFlag special, bool quiet) {
    struct Look {
        std::string_view mark;
        std::string_view sound;
    };
    // Any flag other than the two line clears gets the bomb's look, so become handles Plain and
    // ColourBomb before it comes here.
    const Look look = special == CandyFlag::RowClear      ? Look{"hang_mark.png", "CHANGE_ROW"}
                      : special == CandyFlag::ColumnClear ? Look{"lie_mark.png", "CHANGE_COL"}
                                                          : Look{"boom_mark.png", "CHANGE_BOMB"};
    takeFlag(special);
    // Both are needed: the action may still be waiting to add a glint, and the child is one
    // already added.
    stopActionByTag(glintTag);
    removeChildByTag(glintChild);
    addMark(look.mark);
    showFrame(*this, colourPicture("spcandy", state_.type));
    if (!quiet) {
        playSound(look.sound);
        setScale(origScale_);
    }
    bounce();
}

void Candy::beSeXiao() {
    takeFlag(CandyFlag::ColourBomb);
    // Unlike the other specials, a colour bomb gives up its colour: the type changes along with
    // the flag.
    state_.type = CandyType::ColourBomb;
    stopActionByTag(glintTag);
    removeChildByTag(glintChild);
    showFrame(*this, "candyColor.png");
    // At 50 degrees each 0.1 seconds, a full turn takes 0.72 seconds.
    addMark("candyColor.png")->runAction(repeatForever(rotateBy(0.1f, 50)));
    addMark("candyColor.png")
        ->runAction(repeatForever(flipThrough("sexiao", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 0.08f)));
    bounce();
}

void Candy::become(CandyFlag special, bool quiet) {
    switch (special) {
    case CandyFlag::Plain: break;
    case CandyFlag::ColourBomb: beSeXiao(); break;
    default: beSpecial(special, quiet); break;
    }
}

void Candy::beAngerIcon(CandyFlag special, bool quiet) {
    takeFlag(special);
    if (special == CandyFlag::Bomb)
        addMark("boom_mark.png");
    showFrame(*this, "angerCandy.png");
    if (!quiet) {
        playSound(special == CandyFlag::Bomb ? "CHANGE_BOMB" : "CHANGE_ROW");
        setScale(origScale_);
    }
}

void Candy::beAngerBoom(bool quiet) {
    beAngerIcon(CandyFlag::Bomb, quiet);
}

void Candy::beAngerRowCol(bool quiet) {
    beAngerIcon(CandyFlag::RowClear, quiet);
}

// Colour changes

void Candy::beColorChange() {
    state_.changesColour = true;
    schedule(&Candy::ColorChange, colourChangeInterval);
}

void Candy::ColorChange() {
    state_.type = rules::changedColour(state_.type, chance::roll(colourCount));
    showFrame(*this, colourPicture("ncandy", state_.type));
}

// Pausing stops the timer but keeps the flag, which is how colorChangeContinue knows that there is
// something to resume. colorChangeStop clears the flag too, so a later continue does nothing.
void Candy::colorChangePause() {
    if (state_.changesColour)
        unschedule(&Candy::ColorChange);
}

void Candy::colorChangeContinue() {
    if (state_.changesColour)
        schedule(&Candy::ColorChange, colourChangeInterval);
}

void Candy::colorChangeStop() {
    if (!state_.changesColour)
        return;
    state_.changesColour = false;
    unschedule(&Candy::ColorChange);
}

// Power

void Candy::showPowerSum(int power, Point position) {
    showPowerNum_ = true;
    totalPowerNum_ = power;
    showPowerNumPos_ = position;
}

int Candy::power() const {
    return rules::pieceEnergy(scorePlusIndex_);
}

// The glint of an award piece

void Candy::showFlashAni(float wait) {
    // The glint waits as an action on the piece, so stopping glintTag before the delay ends means
    // that none appears.
    replaceAction(*this, glintTag, sequence(delay(wait), call([this] { flashAniCallback(); })));
}

void Candy::flashAniCallback() {
    removeChildByTag(glintChild);
    auto* glint = Sprite::createWithSpriteFrame(frameNamed("flash_mark.png"));
    glint->setPosition({getContentSize().width / 2 - 12, getContentSize().height / 2 + 15});
    glint->setScale(0);
    glint->setOpacity(0);
    addChild(glint, glintZ, glintChild);

    // One shine lasts 1.6 seconds, as the fade out starts at 1.3 and takes 0.3. The rest after it
    // is drawn once for each glint and then repeats unchanged.
    const float rest = 4 + chance::fraction();
    auto shine = together(rotateBy(1.6f, 380), fadeTo(0.2f, 235), scaleTo(0.3f, 0.8f),
                          sequence(delay(1.3f), fadeTo(0.3f, 0)));
    // The next round grows the glint to 0.8 again, which shows only if it starts from zero.
    auto hide = callWithNode([](Node& node) {
        node.setOpacity(0);
        node.setScale(0);
    });
    glint->runAction(repeatForever(sequence(std::move(shine), std::move(hide), delay(rest))));
}

// Motions that others run on a piece

void Candy::travel(ActionPtr action) {
    replaceAction(*this, moveTag, std::move(action));
}

void Candy::pulse(float factor, float duration, int times) {
    const float scale = origScale_;
    // A virus goes on breathing afterwards.
    replaceAction(
        *this, scaleTag,
        sequence(repeat(sequence(scaleTo(duration, scale * factor), scaleTo(duration, scale)), times),
                 call([this] {
                     // The type is read when the pulse ends, so a piece that caught a virus
                     // meanwhile starts to breathe too.
                     if (state_.type == CandyType::Virus)
                         breathe(0);
                 })));
}

void Candy::holdScale(float factor) {
    // A scale motion still running would overwrite the held scale on its next frame.
    stopActionByTag(scaleTag);
    setScale(origScale_ * factor);
}

} // namespace tilewander
