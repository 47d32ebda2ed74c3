/*
 * Builds the options panel and passes each touch to the name field, the flag and the two sound
 * switches, which decide for themselves whether it is theirs. Sound and flag changes take effect
 * at once, the flag also being sent to the server. The name waits for getIsValidName(), which
 * stores it and sends it on. init() must come first, since it creates the controls the other
 * methods use.
 */
#include "shell/options/Option.h"

#include "engine/ui/Menu.h"
#include "foundation/save/NSDefault.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/SaveKeys.h"
#include "foundation/sound/RVSoundEngine.h"
#include "foundation/widgets/RVModalAlert.h"
#include "services/java/ML.h"
#include "services/java/StorePages.h"
#include "services/server/Kestrand.h"
#include "shell/common/InputField.h"
#include "shell/common/PanelButtons.h"
#include "shell/hub/UIMediator.h"
#include "shell/options/PlayerName.h"
#include "shell/options/SoundSwitch.h"

using namespace engine;

void Option::init() {
    setTouchEnabled(true);
    auto* back = addChild(create<Sprite>("option_back.png"));

    auto* menu = back->addChild(create<Menu>());
    addCloseButton(*menu, [this] { CLOSE(); });
    menu->addChild(create<ImageMenuItem>("option_giftcode.png", [this] { GIFTCODE(); }), {73, 64}, 2);
    menu->addChild(create<ImageMenuItem>("option_ilikeit.png", [this] { ILIKEIT(); }), {192, 64}, 2);

    name_ = addNameField(*back, {111, 209});
    // Filled in only here because the button needs its parent from the start, and that is created
    // in init().
    flag_.emplace(*back, Vec2{127, 175});
    effects_ = back->addChild(create<SoundSwitch>(savekey::kEffects), {109, 132}, 100);
    music_ = back->addChild(create<SoundSwitch>(savekey::kMusic), {213, 132}, 100);
}

bool Option::getIsValidName() {
    // Left open, the field would go on taking keys out of sight, where a name gone bad could never be put right.
    name_->close();
    if (!storeName(name_->text())) {
        return false;
    }
    // Sends the stored name, not the typed one, since storeName() may have replaced characters:
    // "a&b" goes out as "a_b".
    kestrand->setNick(NSDefault::getUserName());
    return true;
}

void Option::alertInvalidName() {
    alertNameLength();
}

bool Option::touchBegan(const Touch& touch) {
    openOrClose(*name_, touch);
    if (flag_) {
        flag_->offer(touch, [this](const std::string& name) { imageClick(name); });
    }
    if (effects_->offer(touch)) {
        RVSoundEngine::sharedEngine()->effectOn = effects_->isOn();
    }
    if (music_->offer(touch)) {
        applyMusicSwitch();
    }
    // The answer is the same whether or not a control was hit.
    return true;
}

// Turning the switch on has to start the music again, as turning it off stops it.
void Option::applyMusicSwitch() const {
    RVSoundEngine& sound = *RVSoundEngine::sharedEngine();
    sound.bgmOn = music_->isOn();
    if (sound.bgmOn) {
        playSound("RetroSpace.mp3");
    } else {
        sound.stopBackground();
    }
}

// Receives the picker's choice. The flag button stores it first, because the server is sent what
// the store then holds.
void Option::imageClick(const std::string& name) {
    if (flag_) {
        flag_->choose(name);
    }
    kestrand->setFlag(NSDefault::getCountry());
}

// Ends the typing but does not store the name itself.
void Option::CLOSE() {
    playSound("select.mp3");
    name_->close();
    hub().showRank();
}

void Option::GIFTCODE() {
    playSound("select.mp3");
    hub().showGiftCode();
}

void Option::ILIKEIT() {
    playSound("select.mp3");
    // Only YES has a handler; NO does nothing further here.
    RVModalAlert("", ML::key("review"), {{"NO"}, {"YES", this, &Option::REVIEW_YES}});
}

void Option::REVIEW_YES() {
    write_review();
    // Set right after the call, without any result from it being looked at.
    saveData->setKeyValue(savekey::kReview, 1);
}
