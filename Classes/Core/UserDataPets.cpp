/*
 * Keeps the unlocked pets and derives the best team and the battle team from them. Unlocking runs
 * from unlockPet() through addPet() to refreshPet(), which sorts the pets by power and then fills
 * the open battle slots. refreshTeam() reads the order that refreshBest() leaves in sortedPets_,
 * so it must run second. Both rely on battleSize_, which changes only when refreshBattleSize() is
 * called.
 */
#include "Core/UserData.h"

#include "Core/HonorModel.h"
#include "Core/Lang.h"
#include "Core/PiecesModel.h"
#include "analytics/Analytics.h"
#include "config/PetConfig.h"
#include "config/PropConfig.h"

#include <algorithm>
#include <numeric>

namespace tilewander {
namespace {

bool contains(const auto& list, const auto& value) {
    return std::ranges::find(list, value) != list.end();
}

int powerOf(int petId) {
    const PetConfig* pet = PetConfig::getByTag(petId);
    return pet ? pet->getPetPower() : 0;
}

int teamPower(const std::vector<int>& team) {
    return std::transform_reduce(team.begin(), team.end(), 0, std::plus{}, powerOf);
}

/// The last `count` of a list sorted by power, or all of a shorter one.
std::vector<int> strongest(const std::vector<int>& sorted, std::ptrdiff_t count) {
    // The count is negative when the team already holds more pets than there are open slots; the
    // clamp turns that into an empty list.
    return {sorted.end() - std::clamp<std::ptrdiff_t>(count, 0, std::ssize(sorted)), sorted.end()};
}

} // namespace

void UserData::initPet() {
    pets_ =
        PetConfig::select(firstPetId, lastPetId, [](const PetConfig& pet) { return pet.getPetLockStatus(); });
    HonorModel::getInstance()->getPetTotalLevel();
    // The model notes which pets are locked when it comes into being, which must be now.
    PiecesModel::getInstance();
    refreshBest();
}

bool UserData::addPet(PetConfig& pet) {
    if (contains(pets_, &pet))
        return false;
    pet.setPetLockStatus(true);
    pets_.push_back(&pet);
    refreshPet();
    return true;
}

void UserData::unlockPet(ItemId pieceId, int pieceCount) {
    PetConfig* pet = PetConfig::selectFirst(firstPetId, lastPetId, [&](const PetConfig& candidate) {
        return candidate.pieceId == pieceId && !candidate.getPetLockStatus();
    });
    // The caller supplies pieceCount, and it is not compared here with the number actually held.
    if (!pet || pieceCount < getUpStage(pet->baseStage))
        return;
    addPet(*pet);
    analytics::event("112", Lang::format("解锁%s", pet->name));
    refreshConfig(pieceId, -getUpStage(pet->baseStage));
}

int UserData::getUpStage(int stage) {
    return rules::piecesToUnlock(stage);
}

int UserData::getPetsMaxLevel() const {
    int highest = 0;
    for (const PetConfig* pet : pets_)
        highest = std::max(highest, pet->getPetLevel());
    return highest;
}

void UserData::refreshBattleSize() {
    constexpr int lastSoloLevel = 10;
    constexpr int lastPairLevel = 30;
    const int openLevel = getCustomTag();
    // Level 10 still gives one slot, levels 11 to 30 give two, and level 31 opens the third.
    battleSize_ = openLevel <= lastSoloLevel ? 1 : openLevel <= lastPairLevel ? 2 : 3;
}

void UserData::refreshBest() {
    sortedPets_.clear();
    for (const PetConfig* pet : pets_)
        sortedPets_.push_back(pet->id);
    // The stable sort keeps pets of equal power in the order they joined, so the later one ranks
    // as the stronger.
    std::ranges::stable_sort(sortedPets_, {}, powerOf);
    bestTeam_ = strongest(sortedPets_, battleSize_);
}

void UserData::initBattleTeam() {
    // The first slot is never empty: a saved id below firstPetId is raised to it.
    battleTeam_ = {std::max(getBattlePosOneTag(), firstPetId)};
    // A slot beyond the last chosen team keeps its old pet, which may since have moved forward.
    for (const int petId : {getBattlePosSecondTag(), getBattlePosThirthTag()}) {
        if (petId > 0 && !isBattleTeamHasTag(petId))
            battleTeam_.push_back(petId);
    }
    refreshTeam();
}

void UserData::refreshTeam() {
    std::vector<int> candidates = sortedPets_;
    std::erase_if(candidates, [this](int petId) { return isBattleTeamHasTag(petId); });
    // A pet that completes a pair is not saved: it is chosen afresh at every launch.
    const bool savesNewcomers = battleTeam_.size() == 1;
    // The flag above is fixed before this loop because the team grows inside it. With one pet and
    // three open slots, both newcomers are saved, to slots 1 and 2.
    for (const int petId : strongest(candidates, battleSize_ - std::ssize(battleTeam_))) {
        if (savesNewcomers)
            battleSlots_[battleTeam_.size()].set(petId);
        battleTeam_.push_back(petId);
    }
}

void UserData::refreshPet() {
    refreshBest();
    refreshTeam();
}

void UserData::refreshBattleTeam(const std::vector<int>& petIds) {
    battleTeam_ = petIds;
    // Only as many ids are saved as there are slots; the team in memory takes the whole choice.
    for (std::size_t slot = 0; slot < std::min(petIds.size(), battleSlots_.size()); ++slot)
        battleSlots_[slot].set(petIds[slot]);
}

bool UserData::isBattleTeamHasTag(int petId) const {
    return contains(battleTeam_, petId);
}

bool UserData::isBestTeam() const {
    // Compares summed power instead of ids, so a different team of equal strength also counts as
    // the best.
    return battleTeam_.size() >= bestTeam_.size() && teamPower(battleTeam_) == teamPower(bestTeam_);
}

bool UserData::bestPetInBattleTeam() const {
    return !bestTeam_.empty() && isBattleTeamHasTag(bestTeam_.back());
}

} // namespace tilewander
