/*
 * Checks that wrapped data files and scrambled map files are read back exactly when well formed,
 * and are refused otherwise. The helpers build each file in memory from a valid one, with chosen
 * errors, so that a case differs from the good file in one respect. Map cases are written to a
 * folder and read through the same call as the game's levels.
 */
#include "Classes/config/SmallTables.h"
#include "Core/DataEncryptHelper.h"
#include "Core/ReadCandyMap.h"
#include "engine/storage/Xxtea.h"
#include "support/FaultLog.h"

using namespace tilewander;

namespace {

constexpr char key[] = "a key for testing";

// Lowest byte first, whatever the machine's own order: 5 becomes the bytes 05 00 00 00.
std::string word(std::uint32_t value) {
    return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
}

/// "hello" as a wrapped file, with the given errors in its two length fields.
std::string wrappedHello(std::uint32_t plainLength = 5, int payloadError = 0) {
    // The length is given because the bytes contain a zero, at which a plain C string would end.
    const std::string stream("\x78\x9c\xcb\x48\xcd\xc9\xc9\x07\x00\x06\x2c\x02\x15", 13);
    const std::string payload = engine::xxtea::encrypt(stream, key);
    return "DAT1" + word(payload.size() + payloadError) + word(plainLength) + payload;
}

TEST(DataEncryptHelper, UnwrapsOnlyWellFormedFiles) {
    const auto& helper = *DataEncryptHelper::sharedDataEncryptHelper();
    EXPECT_EQ(helper.decryptDataFile(wrappedHello(), key), "hello");
    EXPECT_FALSE(helper.decryptDataFile(wrappedHello(), "another key"));
    // Too short for a header, empty payload, plain JSON without a header, then a plain length one
    // too small, one too large and enormous, and last a payload length one short of the bytes that
    // follow.
    for (const std::string& file : std::vector<std::string>{
             "", "DAT", "DAT1234", "DAT1" + word(0) + word(0), "[{\"id\": 1}, {\"id\": 2}]", wrappedHello(4),
             wrappedHello(6), wrappedHello(0xFFFFFFFF), wrappedHello(5, -1)})
        EXPECT_FALSE(helper.decryptDataFile(file, key)) << testing::PrintToString(file);
}

class MapFiles : public SmallTables {
protected:
    // Writes the map as level 7, over the one before, and reads it at once. Only the fourth layer
    // varies; the first three are always full 2 by 3 layers.
    ReadCandyMap read(int rows, int columns, std::string_view lastLayer) {
        std::string text = fmt::format(
            R"({{"map_row": {}, "map_col": {}, "grid_width": 80, "layer1": {}, "layer2": {}, "layer3": {}, "layer4": {}}})",
            rows, columns, fullLayer, fullLayer, fullLayer, lastLayer);
        // Neighbours are swapped and the whole is then reversed: "abcd" becomes "cdab". With an
        // odd length the last character has no partner and stays put before the reversal, so
        // "abcde" becomes "ecdab".
        for (std::size_t index = 0; index + 1 < text.size(); index += 2)
            std::swap(text[index], text[index + 1]);
        folder.write("level7.map", std::string(text.rbegin(), text.rend()));
        return ReadCandyMap().readMap(7);
    }

    static constexpr std::string_view fullLayer = "[[1, 2, 3], [4, 5, 6]]";
};

TEST_F(MapFiles, AreReadRowByRowWhetherTheirLengthIsOddOrEven) {
    // The layers differ by one trailing space, which changes the length of the file from odd to
    // even or back without changing its meaning.
    for (const char* layer : {"[[9, 8, 7], [6, 2.0, 4]]", "[[9, 8, 7], [6, 2.0, 4]] "}) {
        const ReadCandyMap map = read(2, 3, layer);
        EXPECT_THAT(map.layer1, ElementsAre(1, 2, 3, 4, 5, 6));
        // 2.0 is not written as a whole number, and reads as -1.
        EXPECT_THAT(map.layer4, ElementsAre(9, 8, 7, 6, -1, 4));
        EXPECT_EQ(map.gridWidth, 80);
        // The written text has no entry for this, so it stays at -1.
        EXPECT_EQ(map.stepNumber, -1);
    }
}

TEST_F(MapFiles, ReadAsEmptyUnlessTheLayersBackTheSize) {
    ExpectFault fault("missing or malformed");
    // In turn: a row too short, a number in place of a layer, broken JSON, no rows, negative
    // columns, a size whose product of 4 * 10^18 overflows an int, and a level that has no file.
    for (const ReadCandyMap& map :
         {read(2, 3, "[[1, 2, 3], [4, 5]]"), read(2, 3, "7"), read(2, 3, "[["), read(0, 3, fullLayer),
          read(2, -3, fullLayer), read(2000000000, 2000000000, fullLayer), ReadCandyMap().readMap(8)}) {
        EXPECT_TRUE(map.isEmpty());
        EXPECT_EQ(map.mapRow, -1);
    }
}

} // namespace
