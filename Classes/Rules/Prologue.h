#pragma once

#include "Rules/Fight.h"

#include <vector>

namespace tilewander::rules {

/// The dialogue of two fighters of one kind is filed under this speaker.
constexpr PetType twinsTopic{99};

/// What a dialogue record has its own speaker do.
enum class PrologueType { Monologue = 0, Opens = 1, Answers = 2 };

bool hasPrologue(int levelId);
/// The speaker whose dialogues are drawn from; `heads` is a coin toss.
PetType prologueTopic(PetType hero, PetType monster, bool heads);
/// Who says the record's first line and who, if anyone, its second.
std::vector<Side> prologueSpeakers(PetType topic, PrologueType type, PetType hero, bool heads);

} // namespace tilewander::rules
