#include "engine/storage/Files.h"

#include "engine/base/Immortal.h"

#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

struct Catalogue {
    std::mutex mutex;
    fs::path root;
    std::vector<fs::path> searchPaths;
    std::map<std::string, std::string, std::less<>> found;
    /// The files under the root, by their paths from it, as they were at the first look.
    std::optional<std::set<std::string, std::less<>>> listed;
    DecryptHook decrypt;
};

bool isFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

/// One walk through the packaged folders costs less than asking the file system about each name in each
/// search path, which a few dozen sounds at the launch already do thousands of times.
const std::set<std::string, std::less<>>& listing(Catalogue& catalogue) {
    if (catalogue.listed)
        return *catalogue.listed;
    auto& names = catalogue.listed.emplace();
    if (catalogue.root.empty())
        return names;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(catalogue.root, error), end; !error && entry != end;
         entry.increment(error)) {
        if (std::error_code ignored; entry->is_regular_file(ignored))
            names.insert(entry->path().lexically_relative(catalogue.root).generic_string());
    }
    return names;
}

std::optional<std::string> locate(std::string_view name) {
    auto& catalogue = immortal<Catalogue>();
    const std::scoped_lock lock(catalogue.mutex);
    if (const auto known = catalogue.found.find(name); known != catalogue.found.end())
        return known->second;

    const auto remember = [&](const fs::path& folder) {
        return catalogue.found[std::string(name)] = (catalogue.root / folder / name).string();
    };
    // The search paths keep their order: one outside the packaged folder is not in the listing, so it is
    // asked about directly, in its turn.
    const auto& listed = listing(catalogue);
    for (const auto& folder : catalogue.searchPaths) {
        if (folder.is_absolute() ? isFile(folder / name) : listed.contains((folder / name).generic_string()))
            return remember(folder);
    }
    if (listed.contains(fs::path(name).generic_string()))
        return remember({});

    // A file written since the walk, or a name that the walk does not spell alike.
    const auto tryFolder = [&](const fs::path& folder) -> std::optional<std::string> {
        if (!isFile(catalogue.root / folder / name))
            return std::nullopt;
        return remember(folder);
    };
    for (const auto& folder : catalogue.searchPaths) {
        if (auto path = tryFolder(folder))
            return path;
    }
    return tryFolder({});
}

DecryptHook decryptHook() {
    auto& catalogue = immortal<Catalogue>();
    const std::scoped_lock lock(catalogue.mutex);
    return catalogue.decrypt;
}

} // namespace

void setDataRoot(fs::path root) {
    auto& catalogue = immortal<Catalogue>();
    const std::scoped_lock lock(catalogue.mutex);
    catalogue.root = root.empty() ? std::move(root) : fs::absolute(root);
    catalogue.found.clear();
    catalogue.listed.reset();
}

void addSearchPath(std::string_view folder) {
    auto& catalogue = immortal<Catalogue>();
    const std::scoped_lock lock(catalogue.mutex);
    catalogue.searchPaths.emplace_back(folder);
    catalogue.found.clear();
}

void setDecryptHook(DecryptHook hook) {
    auto& catalogue = immortal<Catalogue>();
    const std::scoped_lock lock(catalogue.mutex);
    catalogue.decrypt = std::move(hook);
}

std::string fullPath(std::string_view name) {
    return locate(name).value_or(std::string(name));
}

bool exists(std::string_view name) {
    return locate(name).has_value();
}

std::optional<std::string> readPlain(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

std::optional<std::string> read(std::string_view name) {
    const auto path = locate(name);
    auto bytes = path ? readPlain(*path) : std::nullopt;
    if (const DecryptHook decrypt = decryptHook(); bytes && decrypt) {
        if (auto plain = decrypt(*bytes); plain && !plain->empty())
            return plain;
    }
    return bytes;
}

} // namespace engine::files
