#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tilewander {

/// The signature that a wrapped file begins with.
struct DataEncryptHead {
    std::array<char, 4> bytes{'D', 'A', 'T', '1'};
};

/// Unwraps packaged files that were compressed and then enciphered.
class DataEncryptHelper {
public:
    static DataEncryptHelper* sharedDataEncryptHelper();

    /// Makes the engine pass every file that it reads through decryptDataFile(), with the build's key.
    static void install();

    /// The plain bytes of a well-formed wrapped file; nothing for any other.
    std::optional<std::string> decryptDataFile(std::string_view data, std::string_view key,
                                               DataEncryptHead head = {}) const;
};

} // namespace tilewander
