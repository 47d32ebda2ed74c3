// The hub's buttons, and the way from one panel to the next.

#include <cstdlib>

#include "engine/actions/Actions.h"
#include "foundation/animation/RVFuncHelper.h"
#include "foundation/sound/RVSoundEngine.h"
#include "results/friends/FacebookPost.h"
#include "results/friends/FacebookRank.h"
#include "results/gameover/GameOver.h"
#include "results/gameover/MyMedal.h"
#include "results/promotion/MoreApps.h"
#include "results/rankings/CountryRank.h"
#include "results/rankings/Legendary.h"
#include "results/shops/GiftCode.h"
#include "results/shops/GoldShop.h"
#include "results/shops/HeartShop.h"
#include "results/shops/RubyShop.h"
#include "services/facebook/FBConnector.h"
#include "shell/hub/AVIntro.h"
#include "shell/hub/GameSelect.h"
#include "shell/hub/HubLayout.h"
#include "shell/hub/IntroHead.h"
#include "shell/hub/RoundStart.h"
#include "shell/items/EventShops.h"
#include "shell/options/Option.h"
#include "shell/state/GameSystem.h"

using namespace engine;
using namespace hublayout;

namespace {

// A player who has never logged in is shown the friends panel, with its invitation, once in so many times.
constexpr int kFriendsPanelOdds = 5;

}  // namespace

// One button with three meanings, told apart by the panel in view. From a ranking it opens the
// selection, from the selection it opens the chosen event's item shop, and from that shop it
// starts the game. The tournament has no item shop and starts straight from the selection.
void AVIntro::START() {
    playSound("select.mp3");
    if (GameShop* shop = itemShopInView()) {
        roundStart_->startGame(*shop);
    } else if (slot_.holds(gameSelect_)) {
        const std::string chosen = gameSelect_->selectedGame();
        if (chosen == gamecode::kTournament) {
            roundStart_->startTournament();
        } else {
            hideGames();
            showItemShop(chosen);
        }
    } else if (checkName() && menu_) {
        // The medal card goes to the menu and not through the slot, so it is built here without
        // showPanel.
        menu_->changeToSelection(buildOnce(myMedal_, kMyMedal + kCardAside));
        showGameSelect();
    }
}

// After an event the first press opens the item shop of the game just played, and a second press,
// with that shop in view, starts the round. A tournament starts again at once.
void AVIntro::RESTART() {
    playSound("select.mp3");
    if (initMode_ == INIT_MODE::AfterTournament) {
        roundStart_->startTournament();
    } else if (GameShop* shop = itemShopInView()) {
        roundStart_->startGame(*shop);
    } else {
        showItemShop(playInfo->gameCode);
    }
}

void AVIntro::HOME() {
    // showRankWithMenu changes the menu before showPanel checks the name. Without this earlier
    // check an invalid name would leave the main menu beside the old panel.
    if (checkName()) {
        playSound("select.mp3");
        showRankWithMenu();
    }
}

void AVIntro::OPTION() {
    playSound("select.mp3");
    // With the options already in view showPanel would send them away only to bring them in again.
    if (!slot_.holds(option_)) {
        showOption();
    }
}

void AVIntro::MOREAPPS() {
    playSound("select.mp3");
    showMoreApps();
}

bool AVIntro::checkName() {
    if (option_->getIsValidName()) {
        return true;
    }
    option_->alertInvalidName();
    return false;
}

// The name is checked first, so that a refusal leaves the panel where it is. After true the slot
// has been cleared, and the caller has to bring a panel in.
bool AVIntro::checkBeforeMoving() {
    if (!checkName()) {
        return false;
    }
    slot_.sendAway();
    return true;
}

// Stores the new panel in the member passed in, so later calls return the same one and ignore
// waitingPlace. The member is a plain pointer, and whoever removes the panel from the hub must
// also set it to null, as showMoreApps does.
template <class Panel>
Panel& AVIntro::buildOnce(Panel*& panel, Vec2 waitingPlace) {
    if (!panel) {
        panel = addChild(Panel::node(this), waitingPlace, kPanelZ);
    }
    return *panel;
}

// Answers false when the name is refused, with nothing built or moved. Callers load a panel's data
// only after true.
template <class Panel>
bool AVIntro::showPanel(Panel*& panel, Vec2 waitingPlace) {
    if (!checkBeforeMoving()) {
        return false;
    }
    slot_.bringIn(buildOnce(panel, waitingPlace));
    return true;
}

template <class Shop>
void AVIntro::showCurrencyShop(Shop*& shop) {
    // Read before the move, because showPanel changes what the slot holds. The games are hidden
    // only if the shop really took the selection's place.
    const bool fromSelection = slot_.holds(gameSelect_);
    if (!slot_.holds(shop) && showPanel(shop, kWaitAbove) && fromSelection) {
        hideGames();
    }
}

void AVIntro::hideGames() {
    if (gameSelect_) {
        gameSelect_->hideGames();
    }
}

// The cast gives null both for a panel of another type and when no panel has come in yet.
GameShop* AVIntro::itemShopInView() const {
    return dynamic_cast<GameShop*>(currentPanel());
}

// With Facebook in use the friends panel always comes and no number is drawn. Otherwise a draw of
// 10 shows the friends and 11 the countries.
void AVIntro::showRank() {
    if (FBConnector::get()->isUsed() || lrand48() % kFriendsPanelOdds == 0) {
        showFacebookRank();
    } else {
        showCountryRank();
    }
}

void AVIntro::showRankWithMenu() {
    // Also on the way back from a shop, or the main menu would show the tournament's price.
    showTornavelMark(false);
    if (menu_) {
        menu_->changeToMainMenu(buildOnce(myMedal_, kMyMedal + kCardAside));
    }
    hideGames();
    showRank();
}

// Goes to the slot directly, without the name check, so an invalid name cannot hold back the
// result.
void AVIntro::showGameOver() {
    header_->emptyExpBar();
    if (menu_) {
        menu_->bringInGameOver();
    }
    slot_.bringIn(*gameOver_);
    // Apart from the slide, so that the experience is awarded even if the player cuts that short.
    gameOver_->run(
        act::sequence(act::delay(PanelSlot::kSlideSeconds), RVFuncHelper::create([this] { gameOver_->appearMe(); })));
}

void AVIntro::showFacebookRank() {
    if (showPanel(facebookRank_, kRankingWait) && FBConnector::get()->isLogin()) {
        facebookRank_->countRequests();
    }
}

void AVIntro::showCountryRank() {
    showPanel(countryRank_, kRankingWait);
}

void AVIntro::showFacebookPost() {
    if (showPanel(facebookPost_, kWaitAbove)) {
        facebookPost_->loadRequest();
    }
}

void AVIntro::showOption() {
    showPanel(option_, kWaitAbove);
}

void AVIntro::showGameSelect() {
    if (showPanel(gameSelect_, kWaitAboveLeft)) {
        gameSelect_->showGames();
    }
}

void AVIntro::showLegendaryRecord(const std::string& gameCode) {
    if (showPanel(legendary_, kWaitAboveLeft)) {
        // The panel is kept between visits, so it must load the record of the game asked for each
        // time.
        legendary_->loadRecord(gameCode);
        hideGames();
    }
}

void AVIntro::showGiftCode() {
    showPanel(giftCode_, kWaitLeft);
}

// Built anew each time, so that its list is fetched again.
void AVIntro::showMoreApps() {
    if (slot_.holds(moreApps_) || !checkBeforeMoving()) {
        return;
    }
    if (moreApps_) {
        // The test above has made sure that the old list is not the panel in view. Its member
        // becomes null here, or buildOnce would hand back the removed panel.
        std::exchange(moreApps_, nullptr)->removeFromParent();
    }
    slot_.bringIn(buildOnce(moreApps_, kWaitLeft));
}

void AVIntro::showRubyShop() {
    showCurrencyShop(rubyShop_);
}

void AVIntro::showGoldShop() {
    showCurrencyShop(goldShop_);
}

void AVIntro::showHeartShop() {
    showCurrencyShop(heartShop_);
}

void AVIntro::showArcheryShop() {
    showPanel(archeryShop_, kWaitAbove);
}

void AVIntro::showHurdleShop() {
    showPanel(hurdleShop_, kWaitAbove);
}

void AVIntro::showBasketShop() {
    showPanel(basketShop_, kWaitAbove);
}

void AVIntro::showClayShop() {
    showPanel(clayShop_, kWaitAbove);
}

// A code that matches none of the four events shows nothing and leaves the panel in view. START
// therefore deals with the tournament before it calls this.
void AVIntro::showItemShop(const std::string& gameCode) {
    if (gameCode == gamecode::kArchery) {
        showArcheryShop();
    } else if (gameCode == gamecode::kHurdles) {
        showHurdleShop();
    } else if (gameCode == gamecode::kBasketball) {
        showBasketShop();
    } else if (gameCode == gamecode::kClay) {
        showClayShop();
    }
}
