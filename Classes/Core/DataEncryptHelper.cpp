/*
 * Turns a wrapped file back into its plain bytes. The header holds a signature and two lengths,
 * and behind it lies an enciphered payload that contains a zlib stream. Decoding checks the
 * signature and the payload length, deciphers, then inflates; the first step that fails ends it
 * with nothing. Once installed, the hook sends the engine's file bytes through the shared helper.
 */
#include "Core/DataEncryptHelper.h"

#include "Core/BuildSettings.h"
#include "engine/storage/Files.h"
#include "engine/storage/Xxtea.h"

#include <zlib.h>

namespace tilewander {
namespace {

constexpr std::size_t payloadLengthOffset = 4;
constexpr std::size_t plainLengthOffset = 8;
constexpr std::size_t headerSize = 12;
/// No zlib stream inflates to more than this many times its own size.
constexpr std::size_t maxInflation = 1032;

// Reads four bytes, lowest first, whatever the machine's own order: 10 02 00 00 in hex gives
// 0x210, which is 528. The caller must know that offset + 4 lies within the data.
std::size_t littleEndianWord(std::string_view data, std::size_t offset) {
    std::size_t word = 0;
    for (std::size_t byte = 0; byte < 4; ++byte)
        word |= std::size_t{static_cast<unsigned char>(data[offset + byte])} << (8 * byte);
    return word;
}

std::optional<std::string> inflateExactly(std::string_view stream, std::size_t length) {
    // The length comes from the file, so an impossible one is refused before memory is set aside
    // for it. A 10-byte stream may claim up to 11,351 bytes; 11,352 / 1032 is 11 and fails.
    if (length == 0 || length / maxInflation > stream.size())
        return std::nullopt;
    std::string plain(length, '\0');
    uLongf produced = length;
    const int status = uncompress(reinterpret_cast<Bytef*>(plain.data()), &produced,
                                  reinterpret_cast<const Bytef*>(stream.data()), stream.size());
    if (status != Z_OK || produced != length)
        return std::nullopt;
    return plain;
}

} // namespace

DataEncryptHelper* DataEncryptHelper::sharedDataEncryptHelper() {
    static DataEncryptHelper helper;
    return &helper;
}

void DataEncryptHelper::install() {
    engine::files::setDecryptHook([](std::string_view bytes) {
        return sharedDataEncryptHelper()->decryptDataFile(bytes, build::dataKey);
    });
}

std::optional<std::string> DataEncryptHelper::decryptDataFile(std::string_view data, std::string_view key,
                                                              DataEncryptHead head) const {
    // A bare header is refused too. Checking the size first keeps the later reads of both length
    // words in range.
    if (data.size() <= headerSize ||
        !data.starts_with(std::string_view(head.bytes.data(), head.bytes.size())))
        return std::nullopt;
    const std::string_view payload = data.substr(headerSize);
    if (littleEndianWord(data, payloadLengthOffset) != payload.size())
        return std::nullopt;
    const auto stream = engine::xxtea::decrypt(payload, key);
    return stream ? inflateExactly(*stream, littleEndianWord(data, plainLengthOffset)) : std::nullopt;
}

} // namespace tilewander
