/*
 * Turns the map into lines of text closed by a checksum line, and back. Escaping keeps raw
 * newlines and equals signs out of keys and values, so the decoder can split on them without
 * looking at context. The checksum covers the escaped body and is compared before a line is
 * parsed.
 */
#include "engine/storage/StoreFormat.h"

#include <fmt/core.h>

#include <cstdint>

namespace engine {
namespace {

/// The characters that structure the file, and the letters that stand for them after a backslash.
constexpr std::string_view reserved = "\\\n=";
// Matched to `reserved` by position, so both must keep the same order: the key `a=b` is written as
// `a\eb`.
constexpr std::string_view standIns = "\\ne";

void appendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        if (const auto index = reserved.find(c); index != std::string_view::npos)
            out += {'\\', standIns[index]};
        else
            out += c;
    }
}

std::string unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end stands for itself. Before an unknown letter it is dropped,
        // so `\x` gives `x`.
        const bool escape = text[i] == '\\' && i + 1 < text.size();
        const auto index = escape ? standIns.find(text[++i]) : std::string_view::npos;
        out += index == std::string_view::npos ? text[i] : reserved[index];
    }
    return out;
}

/// FNV-1a, in a line of constant length.
std::string checksumLine(std::string_view body) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : body)
        hash = (hash ^ byte) * 0x100000001b3;
    return fmt::format("checksum {:016x}\n", hash);
}

} // namespace

std::string encodeStore(const Store::Values& values) {
    std::string body;
    for (const auto& [key, value] : values) {
        appendEscaped(body, key);
        body += '=';
        appendEscaped(body, value);
        body += '\n';
    }
    return body + checksumLine(body);
}

std::optional<Store::Values> decodeStore(std::string_view text) {
    // The hash is padded to 16 digits, so this size is the same for any body and tells where the
    // body ends.
    const std::size_t checksumSize = checksumLine({}).size();
    if (text.size() < checksumSize)
        return std::nullopt;
    std::string_view body = text.substr(0, text.size() - checksumSize);
    if (!text.ends_with(checksumLine(body)))
        return std::nullopt;

    Store::Values values;
    while (!body.empty()) {
        const auto equals = body.find('=');
        const auto end = body.find('\n');
        // Also refuses a line without an equals sign, since npos is greater than any position.
        if (end == std::string_view::npos || equals > end)
            return std::nullopt;
        // For "ab=c\n", `equals` is 2 and `end` is 4, so the key is the first 2 characters and the
        // value is 4 - 2 - 1 = 1 character from position 3.
        values[unescaped(body.substr(0, equals))] = unescaped(body.substr(equals + 1, end - equals - 1));
        body.remove_prefix(end + 1);
    }
    return values;
}

} // namespace engine
