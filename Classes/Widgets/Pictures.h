#pragma once

#include "Rules/Ids.h"

#include <string>

// The names of the pictures that stand for items, pets and skills on every screen.
namespace tilewander {

/// For coins, stamina, diamonds and experience as well; empty for an unknown item.
std::string itemPicture(ItemId item);
/// White, green, blue, purple and orange for stages 1 to 5.
std::string stageStarPicture(int stage);
std::string attackTypePicture(AttackType type);
std::string petPortrait(int petId);
std::string skillPicture(SkillId skill);

} // namespace tilewander
