/*
 * Maps a pet id to its armature files and registers them with the armature cache or removes them.
 * Loading and unloading use the same lookup, so an id names the same file in both.
 */
#include "Widgets/PetArmatures.h"

#include "Rules/Ids.h"
#include "engine/armature/Armature.h"

namespace tilewander {
namespace {

struct PetFiles {
    std::string armature;
    std::string extraSheet;

    std::string file() const { return armature + ".ExportJson"; }
};

const PetFiles& filesOf(int petId) {
    static const std::array<PetFiles, lastPetId> files{{
        {"shayudz", ""},
        {"guangchongdz", ""},
        {"mogudz", ""},
        {"huochongdz", ""},
        {"anchongdz", "followpink"},
        {"weisuoshoudz", ""},
        {"shuguaidz", "shuguai"},
        {"bianfudz", ""},
    }};
    // An id out of range falls back to index 0, so unloading an unknown id removes the first pet's
    // file.
    return files[petId >= firstPetId && petId <= lastPetId ? petId - firstPetId : 0];
}

} // namespace

std::string loadPetArmature(int petId) {
    const PetFiles& pet = filesOf(petId);
    // The fifth pet registers the sheets "anchongdz0" and "followpink", both for
    // "anchongdz.ExportJson"; an empty second name is skipped.
    for (const std::string& sheet : {pet.armature + "0", pet.extraSheet}) {
        if (!sheet.empty())
            engine::ArmatureCache::instance().addFile(sheet + ".png", sheet + ".plist", pet.file());
    }
    return pet.armature;
}

void unloadPetArmature(int petId) {
    engine::ArmatureCache::instance().removeFile(filesOf(petId).file());
}

} // namespace tilewander
