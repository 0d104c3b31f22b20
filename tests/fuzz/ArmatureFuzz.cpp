// Reads an armature's bones, displays and movements.
#include "engine/armature/ArmatureData.h"
#include "fuzz/FuzzData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::prepare();
    fuzz::package("fuzz.ExportJson", fuzz::bytesOf(data, size));
    static_cast<void>(engine::ArmatureData::load("fuzz.ExportJson"));
    return 0;
}
