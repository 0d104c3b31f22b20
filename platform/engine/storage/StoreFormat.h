#pragma once

#include "engine/storage/Store.h"

namespace engine {

/// The saved form of the store: a `key=value` line for each pair, then a line with their checksum.
std::string encodeStore(const Store::Values& values);
/// Nothing when the text is cut short or changed.
std::optional<Store::Values> decodeStore(std::string_view text);

} // namespace engine
