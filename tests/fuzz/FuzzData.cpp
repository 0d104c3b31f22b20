/*
 * Gives each fuzz process a temporary data root and writes inputs there as files.
 */
#include "fuzz/FuzzData.h"

#include "Core/DataEncryptHelper.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fuzz {
namespace {

// An empty path also marks that prepare has not run yet.
std::filesystem::path& root() {
    static std::filesystem::path folder;
    return folder;
}

} // namespace

void prepare() {
    if (!root().empty())
        return;
    // The process number keeps parallel fuzzers out of each other's files.
    root() = std::filesystem::temp_directory_path() / ("tilewander-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(root());
    engine::files::setDataRoot(root());
    tilewander::DataEncryptHelper::install();
    engine::log::setSink([](engine::log::Level, std::string_view) {});
}

void package(const std::string& name, std::string_view bytes) {
    std::ofstream file(root() / name, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open or write also leaves the stream in error, so this one test catches all three.
    if (!file.flush())
        throw std::runtime_error("cannot write " + name);
}

} // namespace fuzz
