#pragma once

#include "Core/Prelude.h"

#include <vector>

namespace tilewander {

/// Lets the new-pet popup play once for each pet that was locked at launch.
class PiecesModel : public Object {
public:
    static PiecesModel* getInstance();

    enum class Status { Locked = 0, Unlocked = 1, Missing = 2 };

    /// True the first time it is asked about a pet that was locked at launch.
    bool checkPetUnLockAni(int petId);
    std::vector<Status> getPetLockStatus() const { return statuses_; }

private:
    PiecesModel();

    std::vector<Status> statuses_;
};

} // namespace tilewander
