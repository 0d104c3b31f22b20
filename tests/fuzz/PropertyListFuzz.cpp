// Parses an XML property list, as the sprite sheets and particles are packaged.
#include "engine/storage/PropertyList.h"
#include "fuzz/FuzzData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static_cast<void>(engine::parsePropertyList(fuzz::bytesOf(data, size)));
    return 0;
}
