/*
 * Keeps the music and effects switches in the persistent store and caches neither, so a getter
 * returns what the store holds at that moment. The shared object, on first use, writes a first
 * record if the store has none.
 */
#include "Core/GameRecord.h"

#include "Core/MusicEngine.h"
#include "Core/Prelude.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"

namespace tilewander {
namespace {

constexpr std::string_view recordKey = "IS_RECORD";
constexpr std::string_view musicKey = "MUSIC";
constexpr std::string_view effectsKey = "MUSIC_EFFECT";

void writeFirstRecord(Store& store) {
    store.setBool(recordKey, true);
    store.setString("NOW_BACKGROUND_MUSIC", files::fullPath(MusicEngine::menuTune));
    store.setFloat("MAP_POSITION", 0);
    store.setBool(musicKey, true);
    store.setBool(effectsKey, true);
    store.flush();
}

// The launch sets both switches through here, so the comparison spares a flush whenever nothing
// has changed.
void change(std::string_view key, bool enabled) {
    auto& store = Store::instance();
    if (store.getBool(key) == enabled)
        return;
    store.setBool(key, enabled);
    store.flush();
}

} // namespace

GameRecord* GameRecord::sharedGame() {
    static auto* instance = new GameRecord;
    return instance;
}

GameRecord::GameRecord() {
    // The record must exist before the effects switch is read below, so that a first run finds the
    // value just written.
    if (!Store::instance().getBool(recordKey))
        writeFirstRecord(Store::instance());
    if (isMusicEffectEnable())
        MusicEngine::sharedEngine()->resumeAllEffects();
}

bool GameRecord::isMusicEnabled() const {
    return Store::instance().getBool(musicKey);
}

void GameRecord::setMusicEnabled(bool enabled) {
    change(musicKey, enabled);
}

bool GameRecord::isMusicEffectEnable() const {
    return Store::instance().getBool(effectsKey);
}

void GameRecord::setMusicEffectEnabled(bool enabled) {
    change(effectsKey, enabled);
}

} // namespace tilewander
