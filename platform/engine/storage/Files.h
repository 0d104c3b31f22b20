#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// The packaged data, found by bare file name. Bytes travel in strings. Safe to use from any thread.
namespace engine::files {

/// Returns the unwrapped bytes of a wrapped file, or nothing to use the file as it was read.
using DecryptHook = std::function<std::optional<std::string>(std::string_view bytes)>;

void setDataRoot(std::filesystem::path root);
/// A folder below the root, or an absolute one. Earlier paths win; the root itself comes last.
void addSearchPath(std::string_view folder);
void setDecryptHook(DecryptHook hook);

/// Where the file is; the name itself when it is absolute or cannot be found.
std::string fullPath(std::string_view name);
bool exists(std::string_view name);
/// The file's bytes after the decryption hook. Nothing when it cannot be read; the caller logs that.
std::optional<std::string> read(std::string_view name);
/// Any file of the machine, as it stands.
std::optional<std::string> readPlain(const std::filesystem::path& path);

} // namespace engine::files
