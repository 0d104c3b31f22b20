/*
 * Preloads the two tunes and the listed effects, then plays effects by key. Keys are looked up in
 * the property list's MUSIC_EFFECT_NAME dictionary, and recentKeys_ holds those asked for moments
 * ago. A scheduled callback takes each key out again, which lets it sound anew.
 */
#include "Core/MusicEngine.h"

#include "Core/GameRecord.h"
#include "Core/Global.h"
#include "Core/PlistData.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/storage/Files.h"

namespace tilewander {
namespace {

constexpr float musicVolume = 0.6f;
constexpr float replayGuard = 0.1f;

const PlistData::Dictionary* effectFiles() {
    return PlistData::sharedPlistData()->getDicForKey("MUSIC_EFFECT_NAME");
}

} // namespace

MusicEngine* MusicEngine::sharedEngine() {
    static auto* instance = new MusicEngine;
    return instance;
}

MusicEngine::MusicEngine() {
    preloadBackgroundMusic(files::fullPath(menuTune));
    preloadBackgroundMusic(files::fullPath(battleTune));
    // Null means that the property list has no such dictionary; the tunes still work without it.
    if (const auto* effects = effectFiles()) {
        for (const auto& [key, file] : *effects)
            preloadEffect(files::fullPath(file));
    }
    setBackgroundMusicVolume(musicVolume);
    setEffectsVolume(1);
}

void MusicEngine::playBackGroundMusic() {
    playBackgroundMusic(files::fullPath(Global::toIns()->getIsFighting() ? battleTune : menuTune), true);
}

void MusicEngine::stopBackGroundMusic() {
    stopBackgroundMusic();
}

void MusicEngine::playMusciEffectForKey(std::string_view key) {
    // The key enters the set before the lookup, so an unknown key is also logged no more than once
    // per guard period.
    const auto [guard, isFresh] = recentKeys_.emplace(key);
    if (!isFresh)
        return;
    // Other insertions and erasures leave a std::set iterator valid, so the captured one still
    // points to this key when the callback runs.
    Scheduler::instance().after(replayGuard, [this, guard = guard] { recentKeys_.erase(guard); });

    if (const std::string file = PlistData::stringFromKeyInDic(effectFiles(), key); !file.empty())
        playEffect(files::fullPath(file));
    else
        log::fault("No sound has the key {}", key);
}

void MusicEngine::applyEffectsSetting() {
    setEffectsVolume(GameRecord::sharedGame()->isMusicEffectEnable() ? 1.f : 0.f);
}

} // namespace tilewander
