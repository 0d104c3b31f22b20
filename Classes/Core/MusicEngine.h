#pragma once

#include "engine/audio/AudioEngine.h"

#include <set>
#include <string>
#include <string_view>

namespace tilewander {

/// Plays the two tunes, and effects by the keys of the property list.
class MusicEngine : public engine::AudioEngine {
public:
    static constexpr std::string_view menuTune = "game_back.mp3";
    static constexpr std::string_view battleTune = "fight.mp3";

    static MusicEngine* sharedEngine();

    /// The battle's tune during a fight, else that of the menus.
    void playBackGroundMusic();
    void stopBackGroundMusic();
    /// A key that was played in the last 0.1 s stays silent.
    void playMusciEffectForKey(std::string_view key);
    /// Makes the effects heard or silent, as the saved setting says.
    void applyEffectsSetting();

private:
    MusicEngine();

    std::set<std::string, std::less<>> recentKeys_;
};

inline void playSound(std::string_view key) {
    MusicEngine::sharedEngine()->playMusciEffectForKey(key);
}

} // namespace tilewander
