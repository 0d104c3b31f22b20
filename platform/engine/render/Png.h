#pragma once

#include "engine/render/Image.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine::png {

/// The size in pixels that the header gives; nothing unless the file is a whole PNG of a usable size.
std::optional<Size> measure(std::string_view bytes);
/// The pixels per design unit that a picture baked at another density than usual gives in the chunk after its
/// header (a pHYs chunk of no unit); nothing when it gives none.
std::optional<int> pixelsPerUnit(std::string_view bytes);
/// Empty when the bytes are malformed. Safe to call from any thread.
Image decode(std::string_view bytes);
/// Writes the pixels as they are. False when the file cannot be written.
bool save(const Image& image, const std::filesystem::path& file);

} // namespace engine::png
