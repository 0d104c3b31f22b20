/*
 * Builds the splash for an active skill: a fixed-size stage holds one armature, and two of its
 * bones get the skill's name and the pet's portrait. The armature must exist before the bones are
 * filled or the splash is mirrored.
 */
#include "Objects/SkillEffect.h"

#include "Core/Global.h"
#include "Widgets/Effect.h"
#include "engine/scene/Sprite.h"

#include <fmt/core.h>

#include <array>

namespace tilewander {
namespace {

constexpr std::string_view nameBone = "Layer8";
constexpr std::array skillNames{"jnhongliu.png", "jnpojia.png", "jnbuxue.png",       "jnzhuore.png",
                                "jncanfei.png",  "jnduzhi.png", "jnjianren.png",     "jncuimian.png",
                                "shitou",        "tianma",      "jndiyuleiguang.png"};

void showOnBone(Armature& armature, std::string_view name, std::string_view picture) {
    Bone* bone = armature.getBone(name);
    if (!bone)
        return;
    bone->setDisplay(Sprite::createWithSpriteFrameName(picture));
    bone->showDisplay(0);
    bone->setZOrder(100);
}

} // namespace

void SkillEffect::addEffect(int index) {
    constexpr Size stageSize{640, 744};
    auto* stage = Node::create();
    stage->setAnchorPoint({0.5f, 1});
    stage->setContentSize(stageSize);
    addChild(stage);

    const Global& global = *Global::toIns();
    armature_ = Effect("jntexiao", *stage, 100)
                    .anchor({0.5f, 0})
                    .at({stageSize.width / 2, global.getCandyBgHei() / 2 + global.getPropBgHei()})
                    .get();
    changeBoneWithIndex(index);
}

void SkillEffect::mirror() {
    armature_->setScaleX(-1);
    // The bone is flipped again inside the flipped armature, and -1 times -1 leaves the name
    // readable.
    if (Bone* name = armature_->getBone(nameBone))
        name->setScaleX(-1);
}

// `index` counts from 0 and must stay within skillNames, as it is not checked. Index 0 takes the
// first name and pet_image1.png.
void SkillEffect::changeBoneWithIndex(int index) {
    showOnBone(*armature_, nameBone, skillNames[index]);
    showOnBone(*armature_, "Layer4", fmt::format("pet_image{}.png", index + 1));
}

} // namespace tilewander
