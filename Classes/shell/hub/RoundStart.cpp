/*
 * Takes the player from the hub into a single event or the tournament. Both ways check what the
 * start costs, set the base time and send one command, and nothing is charged until
 * finishStartScores gets a good reply. The charge is then made at once, and enterGame follows
 * after a short delay. The shop passed to startGame is kept by pointer and must still exist when
 * the reply comes.
 */
#include "shell/hub/RoundStart.h"

#include <array>

#include "engine/actions/Actions.h"
#include "events/records/PlayRecords.h"
#include "foundation/animation/RVFuncHelper.h"
#include "foundation/save/NSDefault.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/SaveKeys.h"
#include "foundation/sound/RVSoundEngine.h"
#include "foundation/text/RVLog.h"
#include "services/java/ML.h"
#include "services/server/Kestrand.h"
#include "services/server/Replies.h"
#include "shell/common/Layout.h"
#include "shell/common/Messages.h"
#include "shell/hub/IntroHead.h"
#include "shell/hub/Tutorial.h"
#include "shell/hub/UIMediator.h"
#include "shell/items/GameShop.h"
#include "shell/navigation/LoadingScene.h"
#include "shell/state/GameSystem.h"
#include "shell/state/Purse.h"

using namespace engine;

namespace {

constexpr float kEventBaseTime = 60;
constexpr float kTournamentBaseTime = 30;
// Long enough to see the heart burst and the gold go.
constexpr float kLeaveDelay = 0.5F;
constexpr int kStartsWithTutorial = 6;

// "Challenge started, ha ha ha."
constexpr const char* kTournamentLog = "챌린지 시작함 ㅋㅋㅋ";

// Ties an event to its stored number of starts. The function has to raise the number under that
// same key, or the tutorial would come up at every start.
struct StartCounter {
    const char* gameCode;
    const char* key;
    void (*increase)();
};

constexpr std::array kStartCounters{
    StartCounter{gamecode::kArchery, savekey::kArcheryStarts, NSDefault::incArcherCount},
    StartCounter{gamecode::kClay, savekey::kClayStarts, NSDefault::incClayCount},
    StartCounter{gamecode::kBasketball, savekey::kBasketStarts, NSDefault::incBasketCount},
    StartCounter{gamecode::kHurdles, savekey::kHurdleStarts, NSDefault::incHurdleCount},
};

void chargeForTournament() {
    purse::addGold(-RoundStart::kTournamentPrice);
    playSound("usemoney.mp3");
    writeLog("startchallenge", kTournamentLog);
}

void enterTournament() {
    playInfo->usedItems.clear();
    // The final report names each event's score, and an event that scores nothing writes none. Only a start that goes
    // ahead forgets them, for the single events report them too.
    trplay->eventScores.clear();
    // Copied before popGame changes the list of events.
    const std::string firstEvent = playInfo->getTornavelGame();
    playInfo->popGame();
    playInfo->initGameAndStart(firstEvent);
}

void enterSingleEvent(const std::string& gameCode) {
    for (const StartCounter& counter : kStartCounters) {
        // Starts are counted only while the tutorial is still shown: stored numbers 0 to 5 lead to
        // it, six times in all, and from 6 on the event opens directly. An event missing from the
        // table never gets it.
        if (gameCode == counter.gameCode && saveData->getValue(counter.key, 0) < kStartsWithTutorial) {
            counter.increase();
            switchTo<Tutorial>();
            return;
        }
    }
    GameSystem::enterEvent(gameCode);
}

void enterGame(const std::string& gameCode) {
    // Stored only now, so a start that the server refuses leaves the previous game code in place.
    playInfo->gameCode = gameCode;
    if (playInfo->isTournament()) {
        enterTournament();
    } else {
        enterSingleEvent(gameCode);
    }
}

}  // namespace

RoundStart::RoundStart(UIMediator& hub, IntroHead& header)
    : hub_(hub), header_(header), blockers_({.dimming = kTransparent, .spinnerPlace = kScreenCentre}) {}

RoundStart::~RoundStart() {
    kestrand->removeCommand(this);
}

// Hearts are checked before gold, so a player who lacks both hears about hearts only, and is taken
// to their shop.
void RoundStart::startGame(const GameShop& shop) {
    if (!purse::canStartRound()) {
        hub_.showAlert(ML::key("require_heart"));
        hub_.showHeartShop();
    } else if (checkGold(shop.priceToPay())) {
        BASETIME = kEventBaseTime;
        playInfo->usedItems = shop.selection();
        shop_ = &shop;
        askServer(shop.gameCode());
    }
}

void RoundStart::startTournament() {
    playInfo->createTornavelOrder();
    trplay->eventScore = 0;
    trplay->total = 0;
    if (checkGold(kTournamentPrice)) {
        BASETIME = kTournamentBaseTime;
        askServer(gamecode::kTournament);
    }
}

// Having exactly the price is enough: 2000 gold pays for a tournament. Nothing is deducted here.
bool RoundStart::checkGold(int price) {
    if (NSDefault::getGold() >= price) {
        return true;
    }
    hub_.showAlert(ML::key("require_coin"));
    return false;
}

void RoundStart::askServer(const std::string& gameCode) {
    // The reply brings these parameters back, and finishStartScores reads both the blocker and the
    // type from it.
    kestrand->command("startscores", {{"type", gameCode}, {"callback", blockers_.putUp(*parent())}}, this,
                      &RoundStart::finishStartScores);
}

void RoundStart::finishStartScores(const JsonBox::Object& reply) {
    RV::RVLog("%", JsonBox::Value(reply));
    if (!isOk(reply)) {
        // Nothing has been charged yet, so taking the blocker down is enough to let the player try
        // again.
        blockers_.takeDown(reply);
        hub_.showAlert(message::kCouldNotStart);
        return;
    }
    // The blocker stays until the hub is gone, so that nothing can be bought or started twice.
    blockers_.hideSpinner(reply);

    const std::string& gameCode = reply["param"]["type"].getString();
    if (gameCode == gamecode::kTournament) {
        chargeForTournament();
    } else {
        chargeForEvent();
    }
    header_.setGold(NSDefault::getGold());
    // The lambda holds its own copy of the game code, because the reply that gameCode refers to
    // may be gone when the delay ends.
    run(act::sequence(act::delay(kLeaveDelay), RVFuncHelper::create([gameCode] { enterGame(gameCode); })));
}

void RoundStart::chargeForEvent() {
    // Lives to the end of the method, so that it spans both the shop's charge and the heart.
    const SaveData::Transaction entryFee;
    shop_->charge();
    if (!purse::hasFreePlay()) {
        // The row compares itself with the stored number of hearts, so the animation must come
        // before useHeart lowers it. During free play no heart is taken.
        header_.removeHeartAnimation();
        purse::useHeart();
    }
}
