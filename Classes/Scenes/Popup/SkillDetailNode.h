#pragma once

#include "Core/Prelude.h"
#include "engine/scene/Node.h"

namespace tilewander {

class PetConfig;

/// The skills that a pet has come to by its level, one above the other on a dark card.
class SkillDetailNode : public Node {
public:
    static SkillDetailNode* create(const PetConfig& pet);

    bool init(const PetConfig& pet);
    void onExit() override;
};

} // namespace tilewander
