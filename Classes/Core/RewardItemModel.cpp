/*
 * Creates the shared record on first use and hands out that same one afterwards.
 */
#include "Core/RewardItemModel.h"

namespace tilewander {

RewardItemModel* RewardItemModel::getInstance() {
    static auto* const instance = new RewardItemModel;
    return instance;
}

} // namespace tilewander
