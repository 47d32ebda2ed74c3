/*
 * Looks up the play state's game code in a small table of pictures and turns the match into a menu
 * item. Pressing it starts a game under that same code.
 */
#include "shell/hub/Tutorial.h"

#include <array>

#include "engine/ui/Menu.h"
#include "foundation/sound/RVSoundEngine.h"
#include "shell/common/Layout.h"
#include "shell/common/TitleArt.h"
#include "shell/state/GameSystem.h"

using namespace engine;

namespace {

struct Page {
    const char* gameCode;
    const char* picture;
};

constexpr std::array kPages{
    Page{gamecode::kArchery, "tutorial_archery.png"},
    Page{gamecode::kClay, "tutorial_clay.png"},
    Page{gamecode::kBasketball, "tutorial_basketball.png"},
    Page{gamecode::kHurdles, "tutorial_hurdle.png"},
};

}  // namespace

Tutorial::Tutorial() : ColorLayer({40, 57, 80, 0}) {
    addMainBackground(*this);
    auto* menu = addChild(create<Menu>());
    // A code that matches no page leaves the menu empty, so there would be nothing to press.
    for (const Page& page : kPages) {
        if (playInfo->gameCode == page.gameCode) {
            menu->addChild(create<ImageMenuItem>(page.picture, START), kScreenCentre, 2);
        }
    }
}

void Tutorial::START() {
    playSound("select.mp3");
    playInfo->initGameAndStart(playInfo->gameCode);
}
