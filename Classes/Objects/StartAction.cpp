/*
 * Stages the opening of a battle with cards placed over the fighters, then opens the board and
 * removes itself. It runs as a chain of callbacks: a cue in the last card's entrance starts the
 * versus effect, the end of its lightning leads on to the board, and dismissCards closes the show.
 * The larger form first deals a row of monster cards and, after the lightning, moves all cards
 * apart. The hero's card is at index 0 of cards_, which the placing relies on. The callbacks hold
 * the scene by reference, so it must outlive the opening.
 */
#include "Objects/StartAction.h"

#include "Core/Event.h"
#include "Core/Global.h"
#include "Objects/Pet.h"
#include "Scenes/GameScene/GameScene.h"
#include "config/MonsterConfig.h"
#include "config/PveConfig.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"

#include <fmt/core.h>

#include <algorithm>
#include <memory>

namespace tilewander {
namespace {

constexpr std::string_view cardArmature = "jinchang";
constexpr std::string_view cardFile = "jinchang.ExportJson";
constexpr std::string_view cardBone = "chongwukapian";
constexpr float cardScale = 0.6f;
constexpr int heroCardZ = 100;
constexpr int monsterCardZ = 10;
constexpr int versusZ = 200;
constexpr float versusFade = 0.5f;
constexpr std::size_t mostMonsterCards = 5;
constexpr float monsterCardGap = 0.2f;
constexpr float takePlaceTime = 0.6f;

std::string cardPicture(PetType kind) {
    return fmt::format("pets_card{}.png", toInt(kind));
}

// The card is made hidden because it has no place yet; whoever positions it must also show it.
// Mirroring flips only the bone that carries the picture, and a card without that bone keeps its
// own look.
Armature* makeCard(Node& parent, PetType kind, bool mirrored) {
    Armature* card = Effect(cardArmature, parent).scale(cardScale).get();
    card->setVisible(false);
    if (Bone* bone = card->getBone(cardBone)) {
        bone->setDisplay(Sprite::createWithSpriteFrameName(cardPicture(kind)));
        bone->showDisplay(0);
        if (mirrored)
            bone->setScaleX(-1);
    }
    return card;
}

// A pet's position counts from its own parent, so it passes through world space first. The pet
// needs a parent, and the node must already have its place, so play() does this and not the
// constructor.
Point inSpaceOf(const Node& node, const Pet& pet) {
    return node.convertToNodeSpace(pet.getParent()->convertToWorldSpace(pet.getPosition()));
}

/// The kinds of the level's monsters, in their order.
std::vector<PetType> monsterKinds(int levelId) {
    // An unknown level gives an empty list, and a monster id without an entry is skipped, so the
    // list can be shorter than the level's.
    std::vector<PetType> kinds;
    if (const PveConfig* level = PveConfig::getByTag(levelId))
        for (const int id : level->monsters)
            if (const MonsterConfig* monster = MonsterConfig::getByTag(id))
                kinds.push_back(monster->res);
    return kinds;
}

} // namespace

Armature* StartAction::addCard(const Pet& pet) {
    Armature* card = makeCard(*this, pet.getType(), pet.getIsHero());
    cards_.push_back(card);
    return card;
}

void StartAction::showVersus(float height, const Effect::Callback& struck) {
    const Point at{Global::toIns()->getCenterPos().x, height};
    Armature* ring = Effect(cardArmature, *this, versusZ).scale(cardScale).at(at).play("vsguangquan").get();
    Effect word(cardArmature, *this, versusZ + 1);
    // The callback is captured by value at each stage, since the caller's function object may be
    // gone by the time the cue fires.
    word.scale(cardScale).at(at).playOnce("vs").cue("1", [this, at, ring, word = word.get(), struck] {
        Effect strike(cardArmature, *this, versusZ + 2);
        strike.at(at).playOnce("shadian").then([ring, word, bolt = strike.get(), struck]() {
            for (Node* part : {static_cast<Node*>(ring), static_cast<Node*>(word), static_cast<Node*>(bolt)})
                part->runAction(sequence(fadeTo(versusFade, 0), removeSelf()));
            // This runs as the fade begins, so what follows does not wait the half second for it.
            struck();
        });
    });
}

void StartAction::dismissCards(std::string_view movement) {
    // The cards may finish in any order, and the shared count lets only the last one end the
    // opening. With no cards nothing would ever end it, but both forms add the hero's card on
    // construction.
    auto waiting = std::make_shared<std::size_t>(cards_.size());
    for (Armature* card : cards_) {
        Effect(*card).playOnce(movement).then([this, waiting] {
            if (--*waiting > 0)
                return;
            // This may destroy the opening, so nothing after it touches a member.
            removeFromParent();
            ArmatureCache::instance().removeFile(cardFile);
        });
    }
}

StartActionPVE::StartActionPVE(const Pet& hero, const Pet& monster) {
    addCard(hero)->setZOrder(heroCardZ);
    addCard(monster)->setZOrder(monsterCardZ);
}

void StartActionPVE::play(GameScene& scene) {
    const Pet& hero = scene.fighter(Side::Hero);
    const Pet& monster = scene.fighter(Side::Monster);
    cards_[0]->setPosition(inSpaceOf(*this, hero));
    cards_[1]->setPosition(inSpaceOf(*this, monster));
    Effect(*cards_[0]).playOnce("chuxian");
    cards_[0]->setVisible(true);
    cards_[1]->setVisible(true);
    const float height = cards_[0]->getPosition().y;
    // Only the second card carries the cue, so the versus effect starts once.
    Effect(*cards_[1]).playOnce("chuxian").cue("3", [this, &scene, height] {
        showVersus(height, [this, &scene] {
            scene.openBoard();
            scene.showGridBgAni();
            dismissCards("bianshen");
        });
    });
    Event::post(Event::petAppear);
}

void StartActionPVP::play(GameScene& scene) {
    Armature* hero = cards_.front();
    hero->setPosition(inSpaceOf(*this, scene.fighter(Side::Hero)));
    hero->setVisible(true);
    Effect(*hero).playOnce("chuxian").cue("2", [this, &scene] { dealMonsterCards(scene); });
}

void StartActionPVP::dealMonsterCards(GameScene& scene) {
    auto kinds = monsterKinds(scene.getLevelId());
    // Since resize can also lengthen a vector, the check keeps a short list from being padded with
    // default kinds. A level with seven monsters shows its first five.
    if (kinds.size() > mostMonsterCards)
        kinds.resize(mostMonsterCards);
    const Point at = inSpaceOf(*this, scene.fighter(Side::Monster));
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        Armature* card = makeCard(*this, kinds[i], false);
        card->setPosition(at);
        cards_.push_back(card);
        // Card i appears after 0.2 * i seconds, a fifth one at 0.8. The cue goes on the last
        // alone, so the versus effect waits for the full row.
        const bool last = i + 1 == kinds.size();
        card->runAction(sequence(
            delay(monsterCardGap * static_cast<float>(i)), show(), call([this, card, last, &scene] {
                Effect arrival = Effect(*card).playOnce("chuxian");
                if (last)
                    arrival.cue("3", [this, &scene] {
                        showVersus(cards_.front()->getPosition().y, [this, &scene] { takePlaces(scene); });
                    });
            })));
    }
    // Without monsters no card would carry the cue and the opening would stall, so it goes on
    // directly, without the versus effect.
    if (kinds.empty())
        takePlaces(scene);
}

void StartActionPVP::takePlaces(GameScene& scene) {
    const float width = Global::toIns()->getWinSize().width;
    // At a width of 1000 the hero's card goes to 200. Five monsters go to 550, 630, 710, 790 and
    // 870, a single one to 550.
    const auto monsters = static_cast<float>(cards_.size() - 1);
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        // The hero's card keeps to the left; the others share the right half.
        const float x = i == 0 ? width * 0.2f
                               : width * (0.55f + 0.4f * static_cast<float>(i - 1) / std::max(monsters, 1.f));
        cards_[i]->runAction(together(moveTo(takePlaceTime, {x, cards_[i]->getPosition().y}),
                                      scaleTo(takePlaceTime, cardScale), rotateTo(takePlaceTime, 0)));
    }
    // The delay matches the cards' move, so the board opens once they stand in place.
    runAction(sequence(delay(takePlaceTime), call([this, &scene] {
                           if (Node* board = scene.getBoardLayer())
                               board->setVisible(true);
                           scene.openBoard();
                           dismissCards("bianshen");
                       })));
}

} // namespace tilewander
