/*
 * Reads size and density straight from a PNG's first bytes, and leaves the pixels to SDL_image.
 * `measure` is the gate for the other readers: once it has accepted the bytes, the header's fixed
 * offsets are in range. Decoded pixels leave here as RGBA with colour multiplied by alpha.
 */
#include "engine/render/Png.h"

#include "engine/render/backend/Sdl.h"

#include <SDL_image.h>

#include <mutex>

namespace engine::png {
namespace {

constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
// A file that was cut short lacks this closing chunk and is refused before it is decoded.
constexpr std::string_view ending = "IEND\xae\x42\x60\x82";
constexpr std::size_t widthOffset = 16;
constexpr std::size_t heightOffset = 20;
// The signature takes 8 bytes and the IHDR chunk 25, so the next chunk starts here.
constexpr std::size_t headerSize = 33;
constexpr std::uint32_t largestSide = 8192;
// The length of the chunk's data, then its type.
constexpr std::string_view densityChunk{"\0\0\0\x09pHYs", 8};
constexpr std::size_t densityOffset = headerSize + densityChunk.size();
constexpr std::size_t densityUnitOffset = densityOffset + 8;
constexpr std::uint32_t mostPixelsPerUnit = 8;

std::uint32_t bigEndianAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    // The bytes 0, 0, 1, 44 give 300. Reading them as unsigned matters, since a negative char
    // would set all the higher bits.
    for (const unsigned char byte : bytes.substr(offset, sizeof value))
        value = value << 8 | byte;
    return value;
}

void premultiply(Image& image) {
    for (Color& pixel : image.pixels) {
        const int alpha = pixel.a;
        if (alpha == opaque)
            continue;
        const auto scaled = [alpha](int channel) {
            // Adding half the divisor rounds to the nearest value: with opaque at 255, channel 201
            // at alpha 128 gives 101, where plain division gives 100.
            return static_cast<std::uint8_t>((channel * alpha + opaque / 2) / opaque);
        };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

void startLibrary() {
    static std::once_flag started;
    std::call_once(started, [] { IMG_Init(IMG_INIT_PNG); });
}

} // namespace

std::optional<Size> measure(std::string_view bytes) {
    if (bytes.size() < headerSize || !bytes.starts_with(signature) || !bytes.ends_with(ending))
        return std::nullopt;
    const std::uint32_t width = bigEndianAt(bytes, widthOffset);
    const std::uint32_t height = bigEndianAt(bytes, heightOffset);
    // The limit is checked here, so `decode` does not allocate for a larger picture.
    if (width == 0 || height == 0 || width > largestSide || height > largestSide)
        return std::nullopt;
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

std::optional<int> pixelsPerUnit(std::string_view bytes) {
    // The density chunk is found only directly after the header. Its unit byte must be 0, which in
    // PNG means no unit; a density per metre counts as none.
    if (!measure(bytes) || bytes.substr(headerSize, densityChunk.size()) != densityChunk ||
        bytes.size() <= densityUnitOffset || bytes[densityUnitOffset] != 0)
        return std::nullopt;
    const std::uint32_t across = bigEndianAt(bytes, densityOffset);
    // Both directions must agree, because a texture has a single density.
    if (across == 0 || across > mostPixelsPerUnit || bigEndianAt(bytes, densityOffset + 4) != across)
        return std::nullopt;
    return static_cast<int>(across);
}

Image decode(std::string_view bytes) {
    if (!measure(bytes))
        return {};
    startLibrary();
    // SDL_TRUE makes the library close the stream. The stream only points at the bytes, which must
    // last until loading ends.
    sdl::Surface surface(
        IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE, "PNG"));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return {};

    Image image(surface->w, surface->h);
    // Copies row by row from the surface's pitch, which may include padding, into the image's
    // tightly packed rows.
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * sizeof(Color));
    premultiply(image);
    return image;
}

bool save(const Image& image, const std::filesystem::path& file) {
    startLibrary();
    // The surface borrows the image's pixels without copying them. The cast is needed because SDL
    // takes a mutable pointer, though saving only reads.
    const sdl::Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color*>(image.pixels.data()), image.width, image.height, 8 * sizeof(Color),
        image.width * sizeof(Color), SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

} // namespace engine::png
