/*
 * Draws what the loading scene shows while it works: a pet with a tip, or the title with a row of
 * letters. Each constructor lays out its nodes once and then schedules tick, which moves the
 * waiting dots on and, for the splash, also passes a small wave along the letters.
 */
#include "Scenes/LoadingPictures.h"

#include "Core/Global.h"
#include "Core/Lang.h"
#include "Core/PlistData.h"
#include "Objects/Pet.h"
#include "Widgets/Placing.h"
#include "engine/base/Chance.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace tilewander {
namespace {

constexpr int petKinds = 10;
constexpr int loadingLineTag = 10010;
constexpr Point waveLift{0, 4};

void addTip(Node& parent) {
    const auto tips = PlistData::sharedPlistData()->arrayForKey("GAME_TIPS");
    // Without tips there is nothing to draw, and the modulo below would divide by zero.
    if (tips.empty())
        return;
    const auto& global = *Global::toIns();
    // The fraction is spread over a larger range and wrapped to the list: 0.25 with 7 tips gives
    // 2500 % 7 = 1, the second tip.
    const auto& tip = tips[static_cast<std::size_t>(chance::fraction() * 10000) % tips.size()];
    auto* label = Label::create(tip, gameFont(), global.getimageScale() == 1 ? 22.f : 16.f,
                                {global.getWinWidthX() - global.getWinZeroX() - 50, 200}, TextAlign::Center);
    label->setColor({238, 214, 0});
    addPlaced(parent, label, {global.getCenterPos(), {0.5f, 1}});
}

} // namespace

WaitingPicture::WaitingPicture() {
    const Size window = Director::instance().getWinSize();
    auto* blackLayer = ColorLayer::create({0, 0, 0});
    addChild(blackLayer);

    auto* pet = Pet::creatwith(chance::roll(petKinds) + 1);
    pet->setScale(0.6f);

    auto* caption = dots_.createCaption();
    const float captionWidth = caption->getContentSize().width;
    const Point captionPlace{(window.width - pet->getContentSize().width - captionWidth) / 2 + 23,
                             window.height * 0.54f};
    addPlaced(*blackLayer, caption, {captionPlace, {0, 1}});
    addPlaced(*this, pet, {captionPlace - Point{captionWidth / 2 + 10, 0}, {0, 0.5f}});

    addTip(*blackLayer);
    schedule(&WaitingPicture::tick, WaitingDots::tickInterval);
}

SplashPicture::SplashPicture() {
    const Point centre = Director::instance().getWinSize().centre();
    addPicture(*this, "splashScreen.png", {centre});

    const float margin = Global::toIns()->getWinHeighY() >= 950 ? 30.f : 0.f;
    addPicture(*this, "splashTitle.png",
               {{centre.x, Director::instance().getVisibleRect().top() - margin}, {0.5f, 1}});

    Node* line = createLoadingLine();
    addPlaced(*this, line, {.at = {centre.x, line->getContentSize().height * 3}, .tag = loadingLineTag});

    schedule(&SplashPicture::tick, WaitingDots::tickInterval);
}

Node* SplashPicture::createLoadingLine() {
    auto* line = Node::create();
    Size word;
    // word.width grows by each letter and so is the next one's left edge; the height kept is the
    // last letter's.
    for (int number = 1; auto& letter : letters_) {
        letter = Sprite::create(Lang::format("splashLoading_%d.png", number++));
        const Size size = letter->getContentSize();
        addPlaced(*line, letter, {{word.width, size.height / 2}, {0, 0.5f}});
        word = {word.width + size.width, size.height};
    }

    const std::string dot = "splashLoadingDot.png";
    const float step = Sprite::create(dot)->getContentSize().width + 5;
    dots_.addTo(*line, dot, {word.width + 15, word.height / 2}, step);
    line->setContentSize({word.width + step * 3 + 15, word.height});
    return line;
}

void SplashPicture::tick() {
    dots_.tick();
    // The letter raised on the last tick goes down as the next goes up. The index runs from 0 to 7
    // for seven letters, and at 7 the last one drops with none raised.
    if (waveIndex_ > 0)
        letters_[waveIndex_ - 1]->setPosition(letters_[waveIndex_ - 1]->getPosition() - waveLift);
    if (waveIndex_ < letters_.size())
        letters_[waveIndex_]->setPosition(letters_[waveIndex_]->getPosition() + waveLift);
    waveIndex_ = (waveIndex_ + 1) % (letters_.size() + 1);
}

} // namespace tilewander
