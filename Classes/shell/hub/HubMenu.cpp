/*
 * Places the hub's buttons and title and moves them between arrangements. The constructor puts
 * each button at its final place plus an offset that takes it out of view, and one of the two
 * bringIn methods then starts the entry. Later changes give parts a new fixed goal through slide,
 * with small waits that let the parts follow each other. The header and the score card belong to
 * the hub and are only moved here.
 */
#include "shell/hub/HubMenu.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Menu.h"
#include "foundation/animation/RVFuncHelper.h"
#include "foundation/widgets/MenuItemImageDown.h"
#include "shell/common/Layout.h"
#include "shell/hub/HubLayout.h"

using namespace engine;
using namespace hublayout;

namespace {

constexpr Vec2 kTornavelMarkPlace{146, 18};
constexpr Vec2 kTitleGone{-400, -400};

constexpr float kQuick = 0.3F;
constexpr float kSlow = 0.5F;

constexpr int kSlideTag = 1;

// A slide replaces the one under way and has a fixed goal, so that quick or repeated changes strand nothing.
void slide(Node& node, Vec2 goal, float seconds, float wait = 0) {
    // Only the slide is stopped, by its tag. The delay runs under the same tag, so a part that is
    // still waiting to move is redirected too.
    node.stopActions(kSlideTag);
    node.run(act::sequence(act::delay(wait), act::moveTo(seconds, goal)), kSlideTag);
}

}  // namespace

HubMenu::HubMenu(Node& hub, Node& header, Node& myScore, INIT_MODE mode, const Handlers& handlers)
    : header_(header), myScore_(myScore) {
    auto* menu = hub.addChild(create<Menu>(), kPanelZ);
    const auto addButton = [menu](const char* picture, Vec2 place, const MenuItem::Handler& handler) {
        return menu->addChild(MenuItemImageDown::itemFromNormalImage(picture, handler), place, kPanelZ);
    };
    // The offset changes one axis only, so the button later comes in straight: from (378, -154) up
    // to (378, 46).
    start_ = addButton("main_start.png", kStartButton + kBelow, handlers.start);
    moreApps_ = addButton("main_moreapps.png", kMoreAppsButton + kAside, handlers.moreApps);
    option_ = addButton("main_option.png", kOptionButton + kAside, handlers.option);
    home_ = addButton("gameover_home.png", kHomeBySelection + kAside, handlers.home);
    restart_ = addButton(mode == INIT_MODE::AfterTournament ? "tornavel_gameover_restart.png" : "gameover_newgame.png",
                         kRestartButton + kBelow, handlers.restart);

    // As a child of the start button the mark moves with it, and its place is relative to the
    // button.
    tornavelMark_ = start_->addChild(create<Sprite>("tornavel_startgold.png"), kTornavelMarkPlace, 2);
    tornavelMark_->setVisible(false);
    title_ = addTitleArt(hub, kScreenCentre, kTitleZ);
}

void HubMenu::bringInMainMenu() {
    slide(*moreApps_, kMoreAppsButton, kSlow);
    slide(*option_, kOptionButton, kSlow);
    slide(*start_, kStartButton, kSlow);
    slideTitle(kTitle, kSlow, 0);
    slide(header_, kHeader, kSlow);
}

void HubMenu::bringInGameOver() {
    slide(header_, kHeader, kSlow);
    slide(myScore_, kMyScore, kQuick);
    slide(*home_, kHomeAfterRound, kQuick, 0.2F);
    slide(*restart_, kRestartButton, kQuick, 0.3F);
    // The title fades where it stands, moves out of view while invisible, and only there becomes
    // opaque again. Without the last step a later changeToMainMenu would slide in a title that
    // cannot be seen.
    for (Node* part : {title_.rays, title_.logo}) {
        part->run(act::sequence(act::fadeOut(kSlow), act::moveTo(0.1F, kTitleGone), act::fadeIn(0.1F)));
    }
}

// The start button is not moved, as the selection goes on using it.
void HubMenu::changeToSelection(Node& myMedal) {
    slideTitle(kTitle + kAside, kQuick, 0);
    slide(*moreApps_, kMoreAppsButton + kAside, kQuick, 0.1F);
    slide(*option_, kOptionButton + kAside, kQuick, 0.1F);
    slide(myMedal, kMyMedal, kQuick, 0.2F);
    slide(*home_, kHomeBySelection, kQuick, 0.3F);
    slide(myScore_, kMyScore + kCardAside, kQuick);
}

void HubMenu::changeToMainMenu(Node& myMedal) {
    constexpr float kButtonsWait = 0.3F;
    slide(myMedal, kMyMedal + kAside, kQuick);
    // Home may stand at height 88 after a round or at 112 in the selection. Keeping its present
    // height makes it leave sideways from either.
    slide(*home_, {kHomeBySelection.x + kAside.x, home_->position().y}, kQuick, 0.1F);
    slide(*restart_, kRestartButton + kBelow, kQuick, 0.01F);
    slide(*start_, kStartButton, kSlow);
    slideTitle(kTitle, kQuick, 0.2F);
    slide(*moreApps_, kMoreAppsButton, kQuick, kButtonsWait);
    slide(*option_, kOptionButton, kQuick, kButtonsWait);
    slide(myScore_, kMyScore + kCardAside, kQuick);

    start_->setEnabled(false);
    // The wait is 0.3 + 0.3 = 0.6 seconds, when the last two buttons arrive. The start button's
    // own slide ends sooner, after 0.5.
    start_->run(
        act::sequence(act::delay(kButtonsWait + kQuick), RVFuncHelper::create([this] { start_->setEnabled(true); })));
}

void HubMenu::slideTitle(Vec2 goal, float seconds, float wait) {
    slide(*title_.rays, goal, seconds, wait);
    slide(*title_.logo, goal, seconds, wait);
}
