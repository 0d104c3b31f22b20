// Builds the widgets of a baked layout.
#include "engine/base/Object.h"
#include "engine/storage/JsonDocument.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "fuzz/FuzzData.h"

#include <json/value.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::prepare();
    static_cast<void>(engine::ui::readLayout(engine::parseJson(fuzz::bytesOf(data, size)), "fuzz.json"));
    // What a frame's end would free.
    engine::autorelease::drain();
    return 0;
}
