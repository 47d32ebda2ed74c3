/*
 * Registers one effect and one tune, then plays names with one switch off at a time and checks
 * what reached the audio device.
 */
#include "foundation/sound/RVSoundEngine.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

using Sound = EngineTest;

TEST_F(Sound, PlaysOnlyRegisteredNamesWhoseSwitchIsOn) {
    RVSoundEngine& sound = *RVSoundEngine::sharedEngine();
    sound.registerSoundOnEffect("click");
    sound.registerSoundOnBGM("tune");
    EXPECT_THAT(audio().preloaded, ElementsAre("click", "tune"));

    sound.bgmOn = false;
    for (const char* name : {"tune", "click", "Click"}) {
        playSound(name);
    }
    EXPECT_EQ(audio().music, "");

    sound.bgmOn = true;
    sound.effectOn = false;
    for (const char* name : {"tune", "click", "unknown"}) {
        playSound(name);
    }
    EXPECT_EQ(audio().music, "tune");
    // The one click is from the first round; "Click" differs in case and stayed silent.
    EXPECT_THAT(audio().effects, ElementsAre("click"));
}

}  // namespace
