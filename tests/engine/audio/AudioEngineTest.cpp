/*
 * Preloads and twice plays a sound that is absent and one that is not audio, and checks that
 * either file is logged as a single fault.
 */
#include "engine/audio/AudioEngine.h"
#include "engine/storage/Files.h"
#include "support/FaultLog.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(AudioEngine, AMissingOrMalformedSoundIsNamedOnce) {
    const TemporaryFolder data;
    data.write("noise.mp3", "not a sound");
    files::setDataRoot(data.path());
    // SDL's dummy driver needs no sound hardware, and must be chosen before the device opens.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioEngine::setDevice(openAudioDevice());

    AudioEngine audio;
    for (const std::string file : {"absent.mp3", "noise.mp3"}) {
        const ExpectFault fault(file);
        audio.preloadEffect(file);
        audio.playEffect(file);
        audio.playEffect(file);
        EXPECT_EQ(fault.count(), 1);
    }
    AudioEngine::setDevice(nullptr);
}

} // namespace
} // namespace engine
