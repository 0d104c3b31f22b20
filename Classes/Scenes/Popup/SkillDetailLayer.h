#pragma once

#include "Widgets/PopupBaseLayer.h"

namespace tilewander {

class PetConfig;

/// A pet's skills, as many as its level has opened, each with its picture and what it does.
class SkillDetailLayer : public PopupBaseLayer {
public:
    /// Null for an unknown pet.
    static SkillDetailLayer* create(std::string_view layoutFile, int petTag);

    void initPopup(std::string_view layoutFile) { PopupBaseLayer::initPopup(layoutFile, usualCoverOpacity); }
    bool init(std::string_view layoutFile, int petTag);

private:
    void changeBgSize(const PetConfig& pet);
    void oneSkillSize(const PetConfig& pet) { showSkills(pet, 1); }
    void twoSkillSize(const PetConfig& pet) { showSkills(pet, 2); }
    void threeSkillSize(const PetConfig& pet) { showSkills(pet, 3); }
    void showSkills(const PetConfig& pet, int count);
};

} // namespace tilewander
