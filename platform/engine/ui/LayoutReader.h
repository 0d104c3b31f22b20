#pragma once

#include <json/forwards.h>

#include <string_view>

namespace engine::ui {

class Layout;

/// Builds the widgets of a baked layout. A malformed document gives null and a fault that names `file`.
Layout* readLayout(const Json::Value& document, std::string_view file);

} // namespace engine::ui
