#pragma once

#include "Core/Prelude.h"
#include "engine/armature/Armature.h"

namespace tilewander {

/// The full-width splash that announces an active skill with its name and its pet's portrait.
class SkillEffect : public Node {
public:
    /// `index` is the pet's kind less one.
    static SkillEffect* creatwith(int index) { return make<SkillEffect>(index); }
    explicit SkillEffect(int index) { addEffect(index); }

    Armature* getArmature() const { return armature_; }
    /// Turns it to a monster's side; the name stays readable.
    void mirror();

private:
    void addEffect(int index);
    void changeBoneWithIndex(int index);

    Armature* armature_ = nullptr;
};

} // namespace tilewander
