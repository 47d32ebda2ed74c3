/*
 * Keeps no copy of the setting: a touch writes the opposite value under the key, and the picture
 * is then chosen by reading the store back. Only the pointer to the key is kept, so its text must
 * outlive the sprite.
 */
#include "shell/options/SoundSwitch.h"

#include "engine/resources/TextureCache.h"
#include "foundation/save/SaveData.h"
#include "foundation/sound/RVSoundEngine.h"

using namespace engine;

SoundSwitch::SoundSwitch(const char* saveKey) : saveKey_(saveKey) {
    showState();
}

bool SoundSwitch::offer(const Touch& touch) {
    if (!covers(touch.location)) {
        return false;
    }
    playSound("select.mp3");
    saveData->setKeyValue(saveKey_, isOn() ? 0 : 1);
    showState();
    return true;
}

bool SoundSwitch::isOn() const {
    return saveData->getValue(saveKey_, 1) != 0;
}

void SoundSwitch::showState() {
    setFrame(SpriteFrame::whole(TextureCache::get().load(isOn() ? "sound_on.png" : "sound_off.png")));
}
