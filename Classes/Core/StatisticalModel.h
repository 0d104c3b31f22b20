#pragma once

#include "Core/Prelude.h"

#include <string>

namespace tilewander {

/// The two counts that are reported through the host.
class StatisticalModel : public Object {
public:
    static StatisticalModel* getInstance();

    enum class Island { Explore = 0, Shop = 1, PetHome = 2, Arena = 3 };

    void countIsland(Island island);
    /// The online gift with this number (1 to 7) was taken.
    void countOnlineReward(int gift);
    void statistical(const std::string& name, const std::string& label);

private:
    StatisticalModel() = default;

    std::string eventName_;
    std::string eventLabel_;
};

} // namespace tilewander
