#pragma once

#include "engine/render/Png.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "support/TemporaryFolder.h"

#include <cstdint>
#include <functional>

namespace testing_support {

/// A search path that a test paints its own pictures into.
class PictureFolder : public TemporaryFolder {
public:
    PictureFolder() { engine::files::addSearchPath(path().string()); }

    /// The size and the painter's coordinates are in design units, from the top left. A density other than
    /// the usual is noted in the file as the bake notes it.
    void paint(const std::string& name, int width, int height,
               const std::function<engine::Color(int x, int y)>& painter,
               int density = engine::Texture::filePixelsPerUnit) const {
        engine::Image image(density * width, density * height);
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                image.at(x, y) = painter(x / density, y / density);
        engine::png::save(image, path() / name);
        if (density != engine::Texture::filePixelsPerUnit)
            write(name, withDensity(*engine::files::readPlain(path() / name), density));
    }
    void fill(const std::string& name, int width, int height, engine::Color color,
              int density = engine::Texture::filePixelsPerUnit) const {
        paint(
            name, width, height, [color](int, int) { return color; }, density);
    }
    /// The PNG with a pHYs chunk of no unit after its header: `density` pixels per unit both ways.
    static std::string withDensity(const std::string& png, int density, int unit = 0) {
        std::string chunk{"\0\0\0\x09pHYs", 8};
        for (int i = 0; i < 2; ++i)
            for (int shift = 24; shift >= 0; shift -= 8)
                chunk += static_cast<char>(density >> shift & 0xff);
        chunk += static_cast<char>(unit);
        const std::uint32_t crc = crc32(std::string_view(chunk).substr(4));
        for (int shift = 24; shift >= 0; shift -= 8)
            chunk += static_cast<char>(crc >> shift & 0xff);
        constexpr std::size_t headerEnd = 33;
        return png.substr(0, headerEnd) + chunk + png.substr(headerEnd);
    }
    /// A sheet with one frame.
    void writeSheet(const std::string& name, const std::string& frame, const std::string& rect) const {
        write(name + ".plist", "<plist><dict><key>texture</key><string>" + name +
                                   ".png</string><key>frames</key><dict><key>" + frame + "</key><string>" +
                                   rect + "</string></dict></dict></plist>");
    }

private:
    static std::uint32_t crc32(std::string_view bytes) {
        std::uint32_t crc = 0xffffffff;
        for (const unsigned char byte : bytes) {
            crc ^= byte;
            for (int bit = 0; bit < 8; ++bit)
                crc = crc >> 1 ^ (crc & 1 ? 0xedb88320 : 0);
        }
        return ~crc;
    }
};

} // namespace testing_support

using testing_support::PictureFolder;
