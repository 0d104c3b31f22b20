/*
 * Enciphers a block of 32-bit words in place, and byte strings by packing them into such words
 * with their length at the end. Each round changes each word by a mix of its two neighbours, the
 * round's sum and a key word. Decryption takes the same steps backwards, so each word meets the
 * neighbours it had when it was changed.
 */
#include "engine/storage/Xxtea.h"

#include <algorithm>
#include <vector>

namespace engine::xxtea {
namespace {

using Word = std::uint32_t;

constexpr Word delta = 0x9e3779b9;
constexpr std::size_t wordSize = sizeof(Word);

Word roundsFor(std::size_t words) {
    // Short blocks get more rounds: 2 words take 6 + 52 / 2 = 32, and 53 or more take 6. The count
    // must not be 0, which the callers rule out first.
    return static_cast<Word>(6 + 52 / words);
}

/// What one round adds to the word at `index`, from its two neighbours.
Word mixAt(std::span<const Word> words, std::size_t index, Word sum, const Key& key) {
    // The block is a ring: the last word's next neighbour is the first word, and the first word's
    // previous one is the last.
    const Word y = words[index + 1 < words.size() ? index + 1 : 0];
    const Word z = index > 0 ? words[index - 1] : words.back();
    const Word keyWord = key[(index ^ (sum >> 2)) & 3];
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (keyWord ^ z));
}

std::vector<Word> toWords(std::string_view bytes) {
    std::vector<Word> words((bytes.size() + wordSize - 1) / wordSize);
    // The first byte goes into the lowest bits whatever the machine's byte order, and unused bytes
    // stay 0. The unsigned cast keeps a byte above 127 from setting the bits above it.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        words[i / wordSize] |= Word{static_cast<unsigned char>(bytes[i])} << (i % wordSize * 8);
    return words;
}

std::string toBytes(std::span<const Word> words, std::size_t length) {
    std::string bytes(length, '\0');
    for (std::size_t i = 0; i < length; ++i)
        bytes[i] = static_cast<char>(words[i / wordSize] >> (i % wordSize * 8));
    return bytes;
}

Key toKey(std::string_view text) {
    Key key{};
    // Cut to 16 bytes, the text makes at most 4 words, so the copy cannot run past the key.
    std::ranges::copy(toWords(text.substr(0, sizeof(Key))), key.begin());
    return key;
}

} // namespace

void encryptBlock(std::span<Word> words, const Key& key) {
    if (words.size() < 2)
        return;
    for (Word round = 1; round <= roundsFor(words.size()); ++round) {
        for (std::size_t i = 0; i < words.size(); ++i)
            words[i] += mixAt(words, i, round * delta, key);
    }
}

void decryptBlock(std::span<Word> words, const Key& key) {
    if (words.size() < 2)
        return;
    for (Word round = roundsFor(words.size()); round > 0; --round) {
        // Counts from the last word down to 0; the test comes before the decrement, so the
        // unsigned index does not wrap inside the body.
        for (std::size_t i = words.size(); i-- > 0;)
            words[i] -= mixAt(words, i, round * delta, key);
    }
}

std::string encrypt(std::string_view plain, std::string_view key) {
    auto words = toWords(plain);
    words.push_back(static_cast<Word>(plain.size()));
    encryptBlock(words, toKey(key));
    return toBytes(words, words.size() * wordSize);
}

std::optional<std::string> decrypt(std::string_view cipher, std::string_view key) {
    if (cipher.empty() || cipher.size() % wordSize != 0)
        return std::nullopt;
    auto words = toWords(cipher);
    decryptBlock(words, toKey(key));
    const std::size_t length = words.back();
    const std::size_t room = cipher.size() - wordSize;
    // The length must lie within the last data word. A cipher of 12 bytes has room for 8, so only
    // 5 to 8 pass. Adding on the left avoids a subtraction that would wrap when the room is 0.
    if (length > room || length + wordSize <= room)
        return std::nullopt;
    return toBytes(words, length);
}

} // namespace engine::xxtea
