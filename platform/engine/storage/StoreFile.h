#pragma once

#include "engine/storage/Store.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// A profile folder, locked against other games, with a thread that writes to it.
///
/// A save goes to a temporary file, is synced, and is renamed into place; the save before it stays as the
/// backup. Whenever the process dies, one of the two is whole.
class StoreFile {
public:
    /// Throws `std::runtime_error` with a message for the player when the folder cannot be had.
    explicit StoreFile(std::filesystem::path folder);
    ~StoreFile();

    /// The newest whole save. Damaged files are set aside.
    Store::Values load();
    /// Returns at once; a newer save replaces one that is still waiting.
    void save(std::string text);
    /// Waits until the newest save has been tried.
    void wait();

private:
    class Descriptor {
    public:
        explicit Descriptor(int number) : number_(number) {}
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        ~Descriptor();
        int get() const { return number_; }

    private:
        int number_;
    };

    std::optional<Store::Values> loadCopy(const std::filesystem::path& path);
    std::error_code setDamagedAside();
    std::error_code write(std::string_view text);
    void report(std::error_code error);
    void writeLoop(const std::stop_token& stop);

    std::filesystem::path folder_;
    Descriptor directory_;
    std::vector<std::filesystem::path> damaged_;
    bool failing_ = false;

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::optional<std::string> unsaved_;
    std::uint64_t asked_ = 0;
    std::uint64_t tried_ = 0;
    std::jthread writer_;
};

} // namespace engine
