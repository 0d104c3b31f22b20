#pragma once

#include "Widgets/Effect.h"

#include <vector>

namespace tilewander {

class GameScene;
class Pet;

/// A battle's opening in which the sides' cards face each other. It goes on the battle scene, and removes
/// itself once it has played.
class StartAction : public Node {
protected:
    /// A hidden card with the pet's picture.
    Armature* addCard(const Pet& pet);
    /// Shows the ring, the word and the lightning at this height, then fades them and calls `struck`.
    void showVersus(float height, const Effect::Callback& struck);
    /// Has every card play the movement; when all are through, the opening is over.
    void dismissCards(std::string_view movement);

    std::vector<Armature*> cards_;
};

/// One card for each side, over the fighters.
class StartActionPVE : public StartAction {
public:
    static StartActionPVE* creatwith(const Pet& hero, const Pet& monster) {
        return make<StartActionPVE>(hero, monster);
    }
    StartActionPVE(const Pet& hero, const Pet& monster);

    void play(GameScene& scene);
};

/// The hero's card against a row of up to five.
class StartActionPVP : public StartAction {
public:
    static StartActionPVP* creatwith(const Pet& hero) { return make<StartActionPVP>(hero); }
    explicit StartActionPVP(const Pet& hero) { addCard(hero); }

    void play(GameScene& scene);

private:
    void dealMonsterCards(GameScene& scene);
    void takePlaces(GameScene& scene);
};

} // namespace tilewander
