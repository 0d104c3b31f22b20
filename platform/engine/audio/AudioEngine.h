#pragma once

#include <memory>
#include <string>

namespace engine {

/// What makes the sound: a real device or the silent twin.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual void preloadEffect(const std::string& file) = 0;
    virtual void playEffect(const std::string& file) = 0;
    virtual void setEffectsPaused(bool paused) = 0;
    virtual void setEffectsVolume(float volume) = 0;

    virtual void playMusic(const std::string& file, bool loop) = 0;
    virtual void setMusicPaused(bool paused) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
};

/// The machine's sound output, or null where there is none.
std::unique_ptr<AudioDevice> openAudioDevice();

/// Plays packaged sound files. All instances share one output, which is silent until a device is set.
class AudioEngine {
public:
    /// Null returns to silence. The host sets the device before the game starts.
    static void setDevice(std::unique_ptr<AudioDevice> device);

    void preloadEffect(const std::string& file);
    void playEffect(const std::string& file);
    void pauseAllEffects();
    void resumeAllEffects();
    float getEffectsVolume() const;
    void setEffectsVolume(float volume);

    /// Music is streamed, so this only checks that the file is there.
    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void stopBackgroundMusic();
    /// False while paused.
    bool isBackgroundMusicPlaying() const;
    void setBackgroundMusicVolume(float volume);
};

} // namespace engine
