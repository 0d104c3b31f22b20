// The sound output, through SDL_mixer.
#include "engine/audio/AudioEngine.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace engine {
namespace {

constexpr int sampleRate = 44100;
// At 44100 frames a second, 1024 frames are about 23 ms of sound.
constexpr int bufferFrames = 1024;
constexpr int voices = 24;
// The mixer reads -1 as any free channel when playing, and as all channels when pausing or setting
// the volume.
constexpr int everyVoice = -1;

using Effect = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); })>;
using Music = std::unique_ptr<Mix_Music, decltype([](Mix_Music* music) { Mix_FreeMusic(music); })>;

/// A packaged file as a stream. The mixer only borrows it: it would leak one that it fails to decode.
class SoundFile {
public:
    // The stream reads straight from bytes_, so bytes_ is declared first and outlives it. An
    // unreadable file becomes an empty one.
    explicit SoundFile(const std::string& name)
        : bytes_(files::read(name).value_or("")),
          stream_(SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size())), SDL_RWclose) {}

    SDL_RWops* stream() const { return stream_.get(); }

private:
    std::string bytes_;
    std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> stream_;
};

int mixerVolume(float volume) {
    // Half volume gives 64 of the mixer's 128 steps; fractions are dropped.
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

/// Closes the mixer after everything that uses it has gone.
struct OpenMixer {
    ~OpenMixer() {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

class MixerDevice final : public AudioDevice {
public:
    MixerDevice() {
        Mix_AllocateChannels(voices);
        // The group exists so that playEffect can ask for its oldest channel.
        Mix_GroupChannels(0, voices - 1, effectGroup);
    }

    void preloadEffect(const std::string& file) override {
        const std::scoped_lock lock(queueMutex_);
        toPreload_.push_back(file);
        queued_.notify_one();
    }

    void playEffect(const std::string& file) override {
        Mix_Chunk* effect = decoded(file);
        // With all 24 voices busy the first call fails, and the new effect cuts off the one that
        // has played longest.
        if (effect && Mix_PlayChannel(everyVoice, effect, 0) < 0)
            Mix_PlayChannel(Mix_GroupOldest(effectGroup), effect, 0);
    }

    void setEffectsPaused(bool paused) override { paused ? Mix_Pause(everyVoice) : Mix_Resume(everyVoice); }
    void setEffectsVolume(float volume) override { Mix_Volume(everyVoice, mixerVolume(volume)); }

    void playMusic(const std::string& file, bool loop) override {
        // The tune goes before its file is replaced, because the mixer streams from those bytes
        // for as long as the tune exists.
        music_.reset();
        musicFile_.emplace(file);
        {
            const std::scoped_lock lock(decodeMutex_);
            music_.reset(Mix_LoadMUS_RW(musicFile_->stream(), SDL_FALSE));
        }
        if (!music_ || Mix_PlayMusic(music_.get(), loop ? -1 : 0) < 0)
            log::fault("the tune {} cannot be played: {}", file, Mix_GetError());
    }

    void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    void stopMusic() override { Mix_HaltMusic(); }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }

private:
    static constexpr int effectGroup = 1;

    /// Null for a malformed file, which is logged once.
    Mix_Chunk* decoded(const std::string& file) {
        // Held through the decoding, so a file wanted by both the preloader and playEffect is
        // decoded once and the later caller waits for it.
        const std::scoped_lock lock(decodeMutex_);
        // The entry goes in as null before decoding. A file that fails keeps that null and is not
        // tried again.
        const auto [entry, isNew] = effects_.try_emplace(file);
        if (isNew) {
            entry->second.reset(Mix_LoadWAV_RW(SoundFile(file).stream(), SDL_FALSE));
            if (!entry->second)
                log::fault("the sound {} cannot be played: {}", file, Mix_GetError());
        }
        return entry->second.get();
    }

    /// Decoding every effect takes a while, and the first frame should not wait for it.
    void preloadLoop(const std::stop_token& stop) {
        std::unique_lock lock(queueMutex_);
        // A stop request also ends the wait. The second test abandons files still queued, so
        // closing does not wait for them.
        while (queued_.wait(lock, stop, [this] { return !toPreload_.empty(); }) && !stop.stop_requested()) {
            const std::string file = std::move(toPreload_.front());
            toPreload_.pop_front();
            // Released while decoding, so preloadEffect can queue more files without waiting.
            lock.unlock();
            decoded(file);
            lock.lock();
        }
        // SDL did not start this thread, so its per-thread data, such as the error text, must be
        // freed here.
        SDL_TLSCleanup();
    }

    // Members are destroyed in reverse order, so the mixer closes only after the chunks and the
    // music are freed.
    OpenMixer mixer_;
    std::optional<SoundFile> musicFile_;
    Music music_;
    std::mutex decodeMutex_;
    std::map<std::string, Effect> effects_;
    std::mutex queueMutex_;
    std::condition_variable_any queued_;
    std::deque<std::string> toPreload_;
    // Last, so that the thread starts once all it uses exists, and is stopped and joined before
    // any of that goes.
    std::jthread preloader_{[this](const std::stop_token& stop) { preloadLoop(stop); }};
};

} // namespace

std::unique_ptr<AudioDevice> openAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferFrames) == 0)
            return std::make_unique<MixerDevice>();
        // Undoes the initialisation here because no OpenMixer exists yet to do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    log::info("no sound device; playing silently");
    return nullptr;
}

} // namespace engine
