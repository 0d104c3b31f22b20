#pragma once

#include "Objects/Pet.h"
#include "Scenes/GameScene/GameScene.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/armature/ArmatureData.h"

#include <map>
#include <string>

namespace tilewander {

/// Watches, frame by frame, what each fallen fighter of a battle shows until its death is over: its death
/// movement, played through, and nothing else while it is on show.
class DeathWatch {
public:
    struct Fall {
        int deathFrames = 0; ///< Of its death movement, in the armature file.
        int shownDying = 0;  ///< Frames in which it was on show in that movement.
        std::string cutBy;   ///< The first other movement it showed while its death lasted, if any.
        bool over = false;   ///< It has left the screen, or made way.
    };

    void watch(const GameScene& fight) {
        for (const Side side : {Side::Hero, Side::Monster}) {
            Pet& pet = fight.fighter(side);
            // A paid revive brings the fallen hero back; its next death is a new one.
            if (const auto known = falls_.find(&pet);
                known != falls_.end() && known->second.over && !pet.isDead())
                falls_.erase(known);
            if (pet.isDead() && !falls_.contains(&pet))
                falls_[&pet] = {.deathFrames = deathFrames(pet)};
        }
        for (auto& [pet, fall] : falls_) {
            if (fall.over)
                continue;
            if (!shown(*pet)) {
                fall.over = true;
                continue;
            }
            if (pet->getCurrentMovementID() == "siwang")
                ++fall.shownDying;
            else if (fall.cutBy.empty())
                fall.cutBy = pet->getCurrentMovementID();
        }
    }

    const std::map<const Pet*, Fall>& falls() const { return falls_; }

    /// What went wrong with the deaths seen, or nothing.
    std::string faults() const {
        std::string found;
        for (const auto& [pet, fall] : falls_) {
            const std::string who = pet->getIsHero() ? "a fallen hero" : "a fallen monster";
            if (!fall.cutBy.empty())
                found += who + " showed " + fall.cutBy + " before its death was over; ";
            // The frame that completes the movement hands the death on, and may hide it.
            else if (fall.over && fall.shownDying < fall.deathFrames - 1)
                found += who + "'s death was cut short; ";
        }
        return found;
    }

private:
    static int deathFrames(const Pet& pet) {
        const auto data = ArmatureCache::instance().addFile(pet.getActionArmatureName() + ".ExportJson");
        const MovementData* death = data->findMovement("siwang");
        return death ? death->frames : 0;
    }

    static bool shown(const Pet& pet) {
        return pet.getParent() && pet.isVisible() && pet.getArmature()->isVisible();
    }

    std::map<const Pet*, Fall> falls_;
};

} // namespace tilewander
