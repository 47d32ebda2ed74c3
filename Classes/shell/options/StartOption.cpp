/*
 * Builds a form with a name field and a flag, and its OK button enters the hub only once a country
 * is stored and the name is accepted. Touches reach the field and the flag through touchBegan(),
 * while OK is called by the menu. The form is a layer of its own, so that field, flag and title
 * art slide together.
 */
#include "shell/options/StartOption.h"

#include "engine/actions/Actions.h"
#include "engine/resources/FrameCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "foundation/save/NSDefault.h"
#include "foundation/sound/RVSoundEngine.h"
#include "foundation/widgets/RVModalAlert.h"
#include "services/java/ML.h"
#include "shell/common/InputField.h"
#include "shell/common/TitleArt.h"
#include "shell/navigation/HubEntry.h"
#include "shell/options/PlayerName.h"

using namespace engine;

namespace {

// Where the name field stands while it is typed into, clear of an on-screen keyboard.
constexpr float kTypingHeight = 260;

}  // namespace

StartOption* StartOption::node() {
    FrameCache::get().loadAtlas("flags.plist");
    return create<StartOption>();
}

// The form must be declared ahead of the name field and the flag, since both are built from it.
StartOption::StartOption() : form_(create<Layer>()), name_(addNameField(*form_, {170, 83})), flag_(*form_, {190, 50}) {
    setTouchEnabled(true);
    setBackKeyEnabled(true);
    addMainBackground(*this);
    addChild(form_);

    addTitleArt(*form_, {240, 200});
    form_->addChild(create<Sprite>("miniconfig_back.png"), {243, 68}, 1);
    auto* menu = form_->addChild(create<Menu>(), 2);
    menu->addChild(create<ImageMenuItem>("miniconfig_ok.png", [this] { OK(); }), {394, 69}, 3);

    // A field at height 83 makes the form rise by 260 - 83 = 177.
    name_->onOpened = [this] { slideFormTo(kTypingHeight - name_->position().y); };
    name_->onClosed = [this] { slideFormTo(0); };
}

StartOption::~StartOption() {
    purgeCaches();
}

bool StartOption::touchBegan(const Touch& touch) {
    openOrClose(*name_, touch);
    flag_.offer(touch, [this](const std::string& name) { imageClick(name); });
    return true;
}

void StartOption::backKeyPressed() {
    Director::get().end();
}

void StartOption::slideFormTo(float y) {
    // A slide that is still running would otherwise compete with the new one for the position.
    form_->stopAllActions();
    form_->run(act::moveTo(0.3F, {0, y}));
}

void StartOption::imageClick(const std::string& name) {
    flag_.choose(name);
}

void StartOption::OK() {
    playSound("select.mp3");
    name_->close();
    // The flag is checked first, so a name is not stored while there is no country.
    if (NSDefault::getCountry().empty()) {
        showMessage(ML::key("selectflag"), "ok");
    } else if (storeName(name_->text())) {
        enterHub(INIT_MODE::StartUp);
    } else {
        alertNameLength();
    }
}
