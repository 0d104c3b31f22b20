#pragma once

#include "Widgets/PopupBaseLayer.h"

namespace tilewander {

/// How far a pet's pieces have come towards the pet.
class GetNewPiecesLayer : public PopupBaseLayer {
public:
    static GetNewPiecesLayer* create(std::string_view layoutFile, int petTag);
    ~GetNewPiecesLayer() override;

    bool init(std::string_view layoutFile, int petTag);

private:
    Point inLayout(Point onPage) const;
    void showCard(int pieceRes);
    void raiseBar();

    int targetPercent = 0;
};

} // namespace tilewander
