#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine::xxtea {

using Key = std::array<std::uint32_t, 4>;

/// The corrected block TEA, in place, on two or more words.
void encryptBlock(std::span<std::uint32_t> words, const Key& key);
void decryptBlock(std::span<std::uint32_t> words, const Key& key);

/// The byte-string form: the key is cut or zero-padded to 16 bytes, and the block ends with the length.
std::string encrypt(std::string_view plain, std::string_view key);
/// Nothing when the length word does not fit, as after a wrong key.
std::optional<std::string> decrypt(std::string_view cipher, std::string_view key);

} // namespace engine::xxtea
