#pragma once

#include <string>

namespace tilewander {

/// Registers the files of a pet's figure, for showing it outside a fight, and gives the armature's name.
/// An unknown id gives the first pet.
std::string loadPetArmature(int petId);
void unloadPetArmature(int petId);

} // namespace tilewander
