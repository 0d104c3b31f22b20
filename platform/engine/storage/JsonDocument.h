#pragma once

#include <json/value.h>

#include <string_view>

namespace engine {

/// JSON text, comments allowed, as a value; null when it is malformed. Never throws.
Json::Value parseJson(std::string_view text);
/// Reads a packaged JSON file. A missing or malformed one is a logged fault and gives null.
Json::Value readJsonFile(std::string_view name);

} // namespace engine
