/*
 * Checks the block cipher against known results and the text functions built on it by a round
 * trip.
 */
#include "engine/storage/Xxtea.h"

#include <gtest/gtest.h>

namespace engine::xxtea {
namespace {

TEST(Xxtea, MatchesThePublishedVectors) {
    using Block = std::array<std::uint32_t, 2>;
    const struct {
        Key key;
        Block plain, cipher;
    } vectors[] = {
        {{0, 0, 0, 0}, {0, 0}, {0x053704ab, 0x575d8c80}},
        {{0x08040201, 0x80402010, 0xf8fcfeff, 0x80c0e0f0}, {0, 0}, {0xe28be7d1, 0x8a7246c7}},
        {{0xb979379e, 0xe973979b, 0x9e3779b9, 0x5651696b},
         {0xffffffff, 0xffffffff},
         {0xa80eed67, 0xc53f97e8}},
    };
    for (const auto& [key, plain, cipher] : vectors) {
        Block block = plain;
        encryptBlock(block, key);
        EXPECT_EQ(block, cipher);
        // Both functions work in place, so this undoes the block just encrypted.
        decryptBlock(block, key);
        EXPECT_EQ(block, plain);
    }
}

TEST(Xxtea, TextComesBackOnlyWithTheFirstSixteenBytesOfItsKey) {
    // The texts take 1, 4 and 13 bytes, so both whole and partly filled words occur. The keys
    // ending in A and B differ only in their seventeenth byte, which is ignored.
    for (const std::string text : {"a", "four", "精灵之家!"}) {
        const std::string cipher = encrypt(text, "sixteen byte keyA");
        EXPECT_EQ(decrypt(cipher, "sixteen byte keyB"), text);
        EXPECT_EQ(decrypt(cipher, "another key"), std::nullopt);
        EXPECT_EQ(decrypt(cipher.substr(1), "sixteen byte key"), std::nullopt);
    }
}

} // namespace
} // namespace engine::xxtea
