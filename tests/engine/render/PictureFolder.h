#pragma once

#include "engine/render/Png.h"
#include "engine/storage/Files.h"
#include "support/TemporaryFolder.h"

#include <functional>

namespace testing_support {

/// A search path that a test paints its own pictures into.
class PictureFolder : public TemporaryFolder {
public:
    PictureFolder() { engine::files::addSearchPath(path().string()); }

    /// The size and the painter's coordinates are in design units, from the top left.
    void paint(const std::string& name, int width, int height,
               const std::function<engine::Color(int x, int y)>& painter) const {
        engine::Image image(2 * width, 2 * height);
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                image.at(x, y) = painter(x / 2, y / 2);
        engine::png::save(image, path() / name);
    }
    void fill(const std::string& name, int width, int height, engine::Color color) const {
        paint(name, width, height, [color](int, int) { return color; });
    }
    /// A sheet with one frame.
    void writeSheet(const std::string& name, const std::string& frame, const std::string& rect) const {
        write(name + ".plist", "<plist><dict><key>texture</key><string>" + name +
                                   ".png</string><key>frames</key><dict><key>" + frame + "</key><string>" +
                                   rect + "</string></dict></dict></plist>");
    }
};

} // namespace testing_support

using testing_support::PictureFolder;
