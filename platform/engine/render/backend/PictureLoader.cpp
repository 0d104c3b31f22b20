/*
 * Decodes pictures on a background thread, while a caller that cannot wait may run the same job
 * itself. The queue holds jobs weakly and is guarded by a mutex; each job guards its own result.
 */
#include "engine/render/backend/PictureLoader.h"

#include "engine/render/Png.h"
#include "engine/storage/Files.h"

#include <SDL_thread.h>

namespace engine {

const PictureJob::Result& PictureJob::finish() {
    std::call_once(once_, [this] {
        // A missing file becomes empty bytes, which decode to an empty image.
        Image image = png::decode(files::read(file_).value_or(""));
        result_.image = halved_ ? image.halved() : std::move(image);
        result_.ink = result_.image.inkBounds();
        result_.isOpaque = result_.image.isOpaque();
        // Set last, so that whoever sees it true finds the result complete.
        done_ = true;
    });
    return result_;
}

void PictureLoader::enqueue(std::weak_ptr<PictureJob> job) {
    const std::scoped_lock lock(mutex_);
    queue_.push_back(std::move(job));
    wake_.notify_one();
}

void PictureLoader::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [this] { return !queue_.empty(); }) && !stop.stop_requested()) {
        // Locking the weak pointer keeps the job alive while it is decoded, or yields null if its
        // holders are gone.
        const auto job = queue_.front().lock();
        queue_.pop_front();
        // Decoding runs without the lock, so `enqueue` does not wait for it.
        lock.unlock();
        if (job)
            job->finish();
        lock.lock();
    }
    SDL_TLSCleanup(); // SDL keeps a thread's last error text until it is told.
}

} // namespace engine
