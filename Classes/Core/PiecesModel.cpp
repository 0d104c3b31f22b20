/*
 * Keeps a snapshot of the pets' locks, taken when getInstance first runs, and marks a locked pet
 * as unlocked the first time it is asked about. That first call must come before a pet is
 * unlocked, or its popup is lost.
 */
#include "Core/PiecesModel.h"

#include "config/PetConfig.h"

namespace tilewander {

PiecesModel* PiecesModel::getInstance() {
    static auto* const instance = new PiecesModel;
    return instance;
}

PiecesModel::PiecesModel() {
    for (int id = firstPetId; id <= lastPetId; ++id) {
        const PetConfig* pet = PetConfig::getByTag(id);
        // Ids without a config still get an entry, so that id - firstPetId stays the right index.
        statuses_.push_back(!pet                      ? Status::Missing
                            : pet->getPetLockStatus() ? Status::Unlocked
                                                      : Status::Locked);
    }
}

bool PiecesModel::checkPetUnLockAni(int petId) {
    if (petId < firstPetId || petId > lastPetId || statuses_[petId - firstPetId] != Status::Locked)
        return false;
    statuses_[petId - firstPetId] = Status::Unlocked;
    return true;
}

} // namespace tilewander
