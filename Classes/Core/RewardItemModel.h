#pragma once

#include "Core/Prelude.h"
#include "Rules/Ids.h"

namespace tilewander {

/// The last gain of pet pieces, for the banner that announces it.
class RewardItemModel : public Object {
public:
    static RewardItemModel* getInstance();

    ItemId pieceId = ItemId::None;
    int pieceCount = 0;

private:
    RewardItemModel() = default;
};

} // namespace tilewander
