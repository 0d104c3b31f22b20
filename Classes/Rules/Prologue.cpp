/*
 * Picks the levels that open with a talk, whom it is about and who speaks in turn;
 * prologueSpeakers works from a topic such as prologueTopic returns.
 */
#include "Rules/Prologue.h"

namespace tilewander::rules {

bool hasPrologue(int levelId) {
    const int lastDigit = levelId % 10;
    return lastDigit == 0 || lastDigit == 3 || lastDigit == 6;
}

PetType prologueTopic(PetType hero, PetType monster, bool heads) {
    if (hero == monster)
        return twinsTopic;
    // A witch as monster is the topic whatever `heads` says.
    return monster != PetType::NvWu && heads ? hero : monster;
}

std::vector<Side> prologueSpeakers(PetType topic, PrologueType type, PetType hero, bool heads) {
    // Twins have no owner, so `heads` picks the one speaker and the type is ignored.
    if (topic == twinsTopic)
        return {heads ? Side::Hero : Side::Monster};
    const Side owner = topic == hero ? Side::Hero : Side::Monster;
    switch (type) {
    case PrologueType::Monologue: return {owner};
    case PrologueType::Opens: return {owner, opposite(owner)};
    case PrologueType::Answers: return {opposite(owner), owner};
    }
    return {};
}

} // namespace tilewander::rules
