/*
 * Locks a profile folder, reads the newest whole copy from it and writes later saves on its own
 * thread. save() leaves the text in a one-place queue, writeLoop() takes it out and write() swaps
 * it into place. The mutex guards that queue and its two counters; the list of damaged files and
 * the failure mark have no lock, so load() has to run before the first save().
 */
#include "engine/storage/StoreFile.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoreFormat.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr auto currentName = "profile.sav";
constexpr auto backupName = "profile.bak";
constexpr auto temporaryName = "profile.tmp";
constexpr std::chrono::seconds retryPause{1};

std::error_code lastError() {
    return {errno, std::generic_category()};
}

bool isThere(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

int openFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        // The error from creating the folder is preferred, since it tells more than the failed
        // open that follows from it.
        throw std::runtime_error(fmt::format("cannot open the profile folder {}: {}", folder.string(),
                                             (error ? error : lastError()).message()));
    }
    return descriptor;
}

fs::path unusedNameFor(const fs::path& damaged) {
    for (int number = 1;; ++number) {
        if (fs::path name = fmt::format("{}.damaged-{}", damaged.string(), number); !isThere(name))
            return name;
    }
}

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto written = ::write(descriptor, bytes.data(), bytes.size());
        // write() may take only part of the bytes, so the loop goes on with the rest.
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    return true;
}

} // namespace

StoreFile::Descriptor::~Descriptor() {
    if (number_ >= 0)
        ::close(number_);
}

StoreFile::StoreFile(fs::path folder) : folder_(std::move(folder)), directory_(openFolder(folder_)) {
    // The folder itself is locked: that also works when it is read-only, and ends with the process.
    if (::flock(directory_.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw std::runtime_error(fmt::format("another game is using the profile in {}", folder_.string()));
    // The thread starts last, once the lock is held. Being the last member, it is also stopped and
    // joined before the state it uses is destroyed.
    writer_ = std::jthread([this](const std::stop_token& stop) { writeLoop(stop); });
}

StoreFile::~StoreFile() {
    wait();
}

Store::Values StoreFile::load() {
    auto values = loadCopy(folder_ / currentName);
    if (!values)
        values = loadCopy(folder_ / backupName);
    for (const auto& path : damaged_) {
        log::fault("{} is damaged and is set aside; {}", path.string(),
                   values ? "using the last good copy" : "starting a new profile");
    }
    // A failure here is not lost: the paths that could not be moved stay in the list, and write()
    // tries them again.
    setDamagedAside();
    return values.value_or(Store::Values{});
}

std::optional<Store::Values> StoreFile::loadCopy(const fs::path& path) {
    // An absent file is not damage: it is normal for a new profile, or after a stop between the
    // two renames in write().
    if (!isThere(path))
        return std::nullopt;
    auto values = decodeStore(files::readPlain(path).value_or(""));
    if (!values)
        damaged_.push_back(path);
    return values;
}

std::error_code StoreFile::setDamagedAside() {
    for (; !damaged_.empty(); damaged_.pop_back()) {
        if (std::rename(damaged_.back().c_str(), unusedNameFor(damaged_.back()).c_str()) != 0 &&
            errno != ENOENT)
            return lastError();
    }
    return {};
}

std::error_code StoreFile::write(std::string_view text) {
    // A damaged current file must be out of the way first, or the rename below would put it over
    // the good backup.
    if (const auto error = setDamagedAside())
        return error;
    const int folder = directory_.get();
    const Descriptor file(::openat(folder, temporaryName, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    // The order keeps one whole copy at each step: the new text is synced before either rename,
    // and the old save becomes the backup before the new one takes its name. ENOENT is accepted
    // because a first save has no predecessor. Syncing the folder makes the renames themselves
    // last.
    const bool saved = file.get() >= 0 && writeAll(file.get(), text) && ::fsync(file.get()) == 0 &&
                       (::renameat(folder, currentName, folder, backupName) == 0 || errno == ENOENT) &&
                       ::renameat(folder, temporaryName, folder, currentName) == 0 && ::fsync(folder) == 0;
    return saved ? std::error_code{} : lastError();
}

void StoreFile::report(std::error_code error) {
    // Only a change of state is logged, so a disk that stays full gives one message and not one
    // for each retry.
    const bool wasFailing = std::exchange(failing_, static_cast<bool>(error));
    if (failing_ && !wasFailing)
        log::fault("cannot save the profile in {}: {}; will try again", folder_.string(), error.message());
    else if (wasFailing && !failing_)
        log::info("the profile in {} is saved again", folder_.string());
}

void StoreFile::save(std::string text) {
    const std::scoped_lock lock(mutex_);
    unsaved_ = std::move(text);
    ++asked_;
    changed_.notify_all();
}

void StoreFile::wait() {
    std::unique_lock lock(mutex_);
    // A save that has failed gets one more try now.
    if (unsaved_)
        ++asked_;
    // The raised count also cuts short the retry pause in writeLoop(), which ends when `tried_`
    // and `asked_` differ.
    changed_.notify_all();
    changed_.wait(lock, [this] { return tried_ == asked_; });
}

void StoreFile::writeLoop(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // The stop test is needed on its own, as the wait returns true while a failed text is still
    // queued, even after a stop.
    while (changed_.wait(lock, stop, [this] { return unsaved_.has_value(); }) && !stop.stop_requested()) {
        std::string text = *std::exchange(unsaved_, std::nullopt);
        // The text taken stands for all requests so far. If saves 2 and 3 arrive while 1 is being
        // written, 3 replaces 2, and writing it sets `tried_` to 3.
        const auto request = asked_;
        // Unlocked during the disk work, so that save() does not block on it.
        lock.unlock();
        const std::error_code error = write(text);
        report(error);
        lock.lock();
        tried_ = request;
        changed_.notify_all();
        // A failed text goes back in the queue only if no newer one has arrived meanwhile.
        if (error && !unsaved_) {
            unsaved_ = std::move(text);
            changed_.wait_for(lock, stop, retryPause, [this] { return tried_ != asked_; });
        }
    }
}

} // namespace engine
