// Unwraps a packaged file: the signature, the cipher and the compressed bytes within.
#include "Core/BuildSettings.h"
#include "Core/DataEncryptHelper.h"
#include "fuzz/FuzzData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& helper = *tilewander::DataEncryptHelper::sharedDataEncryptHelper();
    static_cast<void>(helper.decryptDataFile(fuzz::bytesOf(data, size), tilewander::build::dataKey));
    return 0;
}
