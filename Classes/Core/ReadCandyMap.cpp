/*
 * Loads a level's board: reads the file's bytes, puts them back in order, parses them as JSON and
 * copies out the sizes and four layers. readMap accepts a map only if each layer covers mapRow by
 * mapCol cells. Otherwise it resets the whole record, which is why isEmpty needs to look at layer1
 * alone.
 */
#include "Core/ReadCandyMap.h"

#include "Core/Lang.h"
#include "config/JsonUtil.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/JsonDocument.h"

#include <algorithm>
#include <utility>

namespace tilewander {

using namespace engine;

namespace {

std::string mapFileName(int levelId) {
    return Lang::format("level%d.map", levelId);
}

/// Reverses the bytes, then swaps each pair of neighbours.
std::string unscramble(std::string bytes) {
    std::ranges::reverse(bytes);
    // "abcd" has become "dcba" and now turns into "cdab". With an odd length the last byte has no
    // partner and stays. Writing index + 1 keeps the test right for empty input, where size() - 1
    // would wrap around.
    for (std::size_t index = 0; index + 1 < bytes.size(); index += 2)
        std::swap(bytes[index], bytes[index + 1]);
    return bytes;
}

int numberOf(const Json::Value& value) {
    // The same -1 as the record's defaults, so a missing number reads like one never set.
    return JsonUtil::isInt(value) ? value.asInt() : -1;
}

/// The cells of a layer; none unless it backs the whole board.
std::vector<int> cellsOf(const Json::Value& layer, int rows, int columns) {
    std::vector<int> cells;
    for (int row = 0; row < rows; ++row) {
        const Json::Value& line = JsonUtil::at(layer, row);
        // std::cmp_less compares by value, where a plain < would turn columns of -1 into a huge
        // unsigned number. A longer line is accepted and its surplus ignored.
        if (!line.isArray() || std::cmp_less(line.size(), columns))
            return {};
        for (int column = 0; column < columns; ++column)
            cells.push_back(numberOf(line[column]));
    }
    return cells;
}

} // namespace

Json::Value ReadCandyMap::readMapData(int levelId) {
    const std::string fileName = mapFileName(levelId);
    // An unreadable file goes on as zero bytes and so takes the same path as a malformed one.
    std::string bytes = files::read(fileName).value_or("");
    log::info("\n--------地图信息---------");
    log::info("关卡:{}", fileName);
    log::info("文件缓存:{}", bytes.size());
    Json::Value document = parseJson(unscramble(std::move(bytes)));
    if (document.isNull())
        log::info("异常");
    return document;
}

ReadCandyMap& ReadCandyMap::readMap(int levelId) {
    const Json::Value document = readMapData(levelId);
    const auto number = [&](std::string_view key) { return numberOf(JsonUtil::at(document, key)); };
    stepNumber = number("step_number");
    // Both sizes must be set before the layers are read, since the layer lambda uses them. If
    // either is -1, no cell is collected and the load fails below.
    mapRow = number("map_row");
    mapCol = number("map_col");
    gridWidth = number("grid_width");
    gridHeight = number("grid_height");
    log::info("步数: {}", stepNumber);
    log::info("行数: {}", mapRow);
    log::info("列数: {}", mapCol);
    log::info("一格宽度: {}", gridWidth);
    log::info("一格高度: {}", gridHeight);

    const auto layer = [&](std::string_view key) {
        return cellsOf(JsonUtil::at(document, key), mapRow, mapCol);
    };
    layer1 = layer("layer1");
    layer2 = layer("layer2");
    layer3 = layer("layer3");
    layer4 = layer("layer4");
    if (layer1.empty() || layer2.empty() || layer3.empty() || layer4.empty()) {
        log::fault("The map {} is missing or malformed", mapFileName(levelId));
        *this = {};
    }
    return *this;
}

} // namespace tilewander
