#pragma once

#include "engine/render/Image.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

/// The decoding of one packaged picture. Whichever thread needs it first does the work.
class PictureJob {
public:
    struct Result {
        Image image; ///< Empty when the file is missing or malformed.
        Rect ink;
        bool isOpaque = false;
    };

    PictureJob(std::string file, bool halved) : file_(std::move(file)), halved_(halved) {}

    bool isHalved() const { return halved_; }
    bool isDone() const { return done_; }
    /// Decodes the picture, or waits for the thread that does.
    const Result& finish();

private:
    std::string file_;
    bool halved_;
    std::once_flag once_;
    std::atomic<bool> done_ = false;
    Result result_;
};

/// The loader thread. It skips jobs that nobody holds any more.
class PictureLoader {
public:
    void enqueue(std::weak_ptr<PictureJob> job);

private:
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::weak_ptr<PictureJob>> queue_;
    std::jthread thread_{[this](const std::stop_token& stop) { work(stop); }};
};

} // namespace engine
