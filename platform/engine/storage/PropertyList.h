#pragma once

#include <json/value.h>

#include <string_view>

namespace engine {

/// An XML property list as a JSON value (dict, array, string, integer, real, true, false); null when
/// it is malformed.
Json::Value parsePropertyList(std::string_view xml);
/// Reads a packaged property list. A missing or malformed one is a logged fault and gives null.
Json::Value readPropertyList(std::string_view name);

} // namespace engine
