/*
 * Plays sounds through the device's audio, with two sets of names deciding whether a file goes out
 * as an effect or as music. A file has to be registered before playSound can find it. Stopping and
 * volumes go straight to the device, with no state kept here.
 */
#include "foundation/sound/RVSoundEngine.h"

#include "engine/core/Immortal.h"
#include "engine/device/Device.h"

using namespace engine;

RVSoundEngine* RVSoundEngine::sharedEngine() {
    static Immortal<RVSoundEngine> instance;
    return &*instance;
}

void RVSoundEngine::registerSoundOnEffect(const std::string& file) {
    device().audio->preloadEffect(file);
    effectNames_.insert(file);
}

void RVSoundEngine::registerSoundOnBGM(const std::string& file) {
    device().audio->preloadMusic(file);
    bgmNames_.insert(file);
}

// The checks are independent: a name registered both ways, with both switches on, starts as both.
void RVSoundEngine::playSound(const std::string& file) const {
    if (effectOn && effectNames_.contains(file)) {
        device().audio->playEffect(file);
    }
    if (bgmOn && bgmNames_.contains(file)) {
        device().audio->playMusic(file);
    }
}

void RVSoundEngine::stopBackground() const {
    device().audio->stopMusic();
}

float RVSoundEngine::backgroundVolume() const {
    return device().audio->musicVolume();
}

float RVSoundEngine::effectVolume() const {
    return device().audio->effectVolume();
}

void RVSoundEngine::setBackgroundVolume(float volume) const {
    device().audio->setMusicVolume(volume);
}

void playSound(const std::string& file) {
    RVSoundEngine::sharedEngine()->playSound(file);
}
