/*
 * Sends the game's sound requests to one shared device and swallows those for files that are not
 * packaged. Requests that name a file go through isPackaged first, so the device is not asked to
 * load something that isn't there. The device, the pause and started flags and the effects volume
 * sit in a single Output that outlives every AudioEngine instance. It starts with a SilentDevice,
 * so calls made before setDevice have no effect on sound and callers need no null check.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <set>

namespace engine {
namespace {

/// The silent twin.
class SilentDevice final : public AudioDevice {
    void preloadEffect(const std::string&) override {}
    void playEffect(const std::string&) override {}
    void setEffectsPaused(bool) override {}
    void setEffectsVolume(float) override {}
    void playMusic(const std::string&, bool) override {}
    void setMusicPaused(bool) override {}
    void stopMusic() override {}
    void setMusicVolume(float) override {}
};

struct Output {
    std::unique_ptr<AudioDevice> device = std::make_unique<SilentDevice>();
    std::set<std::string> missing;
    float effectsVolume = 1;
    bool musicStarted = false;
    bool musicPaused = false;
};

Output& output() {
    return immortal<Output>();
}

/// Names a missing file in the log, once.
bool isPackaged(const std::string& file) {
    if (!file.empty() && files::exists(file))
        return true;
    // The insert succeeds only for a name not seen before, which keeps a sound requested every
    // frame from flooding the log. An empty name counts as absent but is not logged.
    if (!file.empty() && output().missing.insert(file).second)
        log::fault("the sound {} is missing", file);
    return false;
}

void setMusicPaused(bool paused) {
    output().musicPaused = paused;
    output().device->setMusicPaused(paused);
}

} // namespace

void AudioEngine::setDevice(std::unique_ptr<AudioDevice> device) {
    output().device = device ? std::move(device) : std::make_unique<SilentDevice>();
}

void AudioEngine::preloadEffect(const std::string& file) {
    if (isPackaged(file))
        output().device->preloadEffect(file);
}

void AudioEngine::playEffect(const std::string& file) {
    if (isPackaged(file))
        output().device->playEffect(file);
}

void AudioEngine::pauseAllEffects() {
    output().device->setEffectsPaused(true);
}

void AudioEngine::resumeAllEffects() {
    output().device->setEffectsPaused(false);
}

float AudioEngine::getEffectsVolume() const {
    return output().effectsVolume;
}

void AudioEngine::setEffectsVolume(float volume) {
    // The clamped value is what getEffectsVolume returns: setting 1.5 reads back as 1.
    output().effectsVolume = std::clamp(volume, 0.f, 1.f);
    output().device->setEffectsVolume(output().effectsVolume);
}

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
    // Called only for its log entry, so a missing tune shows up before it is due to play.
    isPackaged(file);
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    // The old tune ends even when the new file is missing.
    stopBackgroundMusic();
    output().musicStarted = isPackaged(file);
    if (output().musicStarted)
        output().device->playMusic(file, loop);
}

void AudioEngine::pauseBackgroundMusic() {
    setMusicPaused(true);
}

void AudioEngine::resumeBackgroundMusic() {
    setMusicPaused(false);
}

void AudioEngine::stopBackgroundMusic() {
    output().device->stopMusic();
    output().musicStarted = false;
    // Clears a pause left from the old tune, which would otherwise make the next one count as not
    // playing.
    setMusicPaused(false);
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    return output().musicStarted && !output().musicPaused;
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    output().device->setMusicVolume(std::clamp(volume, 0.f, 1.f));
}

} // namespace engine
