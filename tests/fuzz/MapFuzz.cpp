// Reads a level's map file, scrambled and perhaps wrapped, into a board's layers.
#include "Core/ReadCandyMap.h"
#include "fuzz/FuzzData.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::prepare();
    fuzz::package("level1.map", fuzz::bytesOf(data, size));
    const tilewander::ReadCandyMap map = tilewander::ReadCandyMap{}.readMap(1);
    // A board is either whole or empty: every layer covers every cell.
    const auto cells = static_cast<std::size_t>(map.mapRow) * static_cast<std::size_t>(map.mapCol);
    if (!map.isEmpty() && (map.layer1.size() != cells || map.layer2.size() != cells ||
                           map.layer3.size() != cells || map.layer4.size() != cells))
        std::abort();
    return 0;
}
