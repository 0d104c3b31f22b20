#pragma once

#include <json/forwards.h>

#include <vector>

namespace tilewander {

/// A board as its map file gives it. Layers are row-major: cell (r, c) is element r * mapCol + c.
struct ReadCandyMap {
    int stepNumber = -1;
    int mapRow = -1;
    int mapCol = -1;
    int gridWidth = -1;
    int gridHeight = -1;
    std::vector<int> layer1; ///< Cell backgrounds and holes.
    std::vector<int> layer2; ///< Spawn and exit cells.
    std::vector<int> layer3; ///< Pieces.
    std::vector<int> layer4; ///< Obstacles.

    /// Fills this record from a level's map file. A missing or malformed file leaves it empty.
    ReadCandyMap& readMap(int levelId);

    /// The unscrambled document of a level's map file; null when it cannot be read.
    static Json::Value readMapData(int levelId);

    /// An empty map is a failed load: no board can be built from it.
    bool isEmpty() const { return layer1.empty(); }
};

} // namespace tilewander
