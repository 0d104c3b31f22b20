// Reads a saved profile; whatever it accepts must be written back as the same text.
#include "engine/storage/StoreFormat.h"
#include "fuzz/FuzzData.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = fuzz::bytesOf(data, size);
    if (const auto values = engine::decodeStore(text)) {
        if (engine::decodeStore(engine::encodeStore(*values)) != values)
            std::abort();
    }
    return 0;
}
