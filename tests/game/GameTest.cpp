/*
 * Drives the real application against a server in the same process, mostly by touches on the
 * pictures that are on screen. Launching starts both, and beforeFrame then settles the server's
 * answers ahead of each frame, which keeps runs repeatable. A round is reached through the menus,
 * or directly through playInfo with a fixed seed. Either way playRound then runs frames until
 * playInfo->runningGame is empty.
 */
#include "game/GameTest.h"

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "engine/scene/Director.h"
#include "game/players/Player.h"
#include "io/Files.h"
#include "services/server/Kestrand.h"
#include "shell/app/GameApplication.h"

using namespace engine;

namespace {

constexpr Vec2 kPanelPlace{143, 144};
// Long enough for any panel to slide in and for the blocker of the one that left to go.
constexpr float kSlideTime = 0.7F;

const std::map<std::string, std::string>& englishTexts() {
    static const auto texts = [] {
        std::map<std::string, std::string> all;
        std::istringstream lines(io::readFile(SOURCE_DIRECTORY "/host/texts.properties").value());
        for (std::string line; std::getline(lines, line);) {
            // The last '=' splits the line, so a key may hold one itself: "a=b=c" gives the key
            // a=b and the text c. Lines without one are passed over.
            if (const std::size_t split = line.rfind('='); split != std::string::npos && !line.starts_with('#')) {
                all[line.substr(0, split)] = line.substr(split + 1);
            }
        }
        return all;
    }();
    return texts;
}

bool isAt(const std::string& picture, Vec2 place) {
    const Sprite* sprite = screen::sprite(picture);
    return sprite && (screen::centreOf(*sprite) - place).length() < 2;
}

std::string pageOf(const std::string& gameCode) {
    const std::map<std::string, std::string> pages{{gamecode::kArchery, "start_archery.png"},
                                                   {gamecode::kClay, "start_clay.png"},
                                                   {gamecode::kBasketball, "start_basketball.png"},
                                                   {gamecode::kHurdles, "start_hurdle.png"},
                                                   {gamecode::kTournament, "start_comingsoon.png"}};
    return pages.at(gameCode);
}

}  // namespace

GameTest::GameTest() : server_(clock()) {
    java_.script("getUTF8String", [](const ScriptedJava::Call& call) { return english(call.text(0)); });
}

GameTest::~GameTest() {
    // Held requests are let go first, since the wait below needs their answers. The server is a
    // member, so it still runs until this body is done.
    server_.setHolding(false);
    kestrand->waitUntilAnswered();
    Director::get().shutDown();
}

void GameTest::beforeFrame() {
    if (kestrand->hasPendingCommands() && !server_.isHolding()) {
        EXPECT_TRUE(kestrand->waitUntilAnswered());
    }
}

void GameTest::launch() {
    launched_ = true;
    // The server comes first because its start sets the address that the application will send to.
    server_.start();
    Director::get().setView({480, 320});
    Director::get().start(std::make_unique<GameApplication>());
    step();
}

void GameTest::openHub() {
    if (NSDefault::getUserName().empty()) {
        NSDefault::setUserName(kPlayerName);
        NSDefault::setCountry("se");
    }
    launch();
    ASSERT_TRUE(runUntilArrived([] { return screen::shows("main_start.png"); })) << "the main menu never came";
    wait(kSlideTime);
}

void GameTest::chooseGame(const std::string& gameCode) {
    tapPicture("main_start.png");
    wait(kSlideTime);
    // On to the last page, and then back, since the selection stays where it was left.
    for (int turn = 0; turn < 8 && !isAt(pageOf(gameCode), kPanelPlace); ++turn) {
        // Turns 0 to 3 drag one way and 4 to 7 the other. The place is checked before each drag,
        // so a page that is already there costs none.
        drag({100, 140}, {100, turn < 4 ? 220.0F : 60.0F});
        wait(0.3F);
    }
    ASSERT_TRUE(isAt(pageOf(gameCode), kPanelPlace)) << "no page shows " << gameCode;
    tapPicture("main_start.png");
    // The tournament has no item shop to wait for, and waiting would run on past its opening.
    if (gameCode != gamecode::kTournament) {
        wait(kSlideTime);
    }
}

void GameTest::startFromHub(const std::string& gameCode) {
    chooseGame(gameCode);
    if (gameCode != gamecode::kTournament) {
        tapPicture("main_start.png");
    }
    ASSERT_TRUE(runUntil([] { return playInfo->header == nullptr; })) << "the round never started";
    step();
    // Without a running game by now the tutorial is up, and a touch takes the player past it.
    if (!playInfo->runningGame) {
        press({240, 160});
        lift({240, 160});
        step(2);
    }
    ASSERT_NE(playInfo->runningGame, nullptr);
}

void GameTest::enterRound(const std::string& gameCode, const std::vector<std::string>& items, long seed) {
    if (!launched_) {
        NSDefault::setUserName(kPlayerName);
        launch();
        step(2);
    }
    kestrand->command("startscores", {{"type", gameCode}});
    BASETIME = 60;
    playInfo->gameCode = gameCode;
    // Items of an earlier round would otherwise still count as used in this one.
    playInfo->usedItems.clear();
    for (const std::string& key : items) {
        playInfo->usedItems[key] = true;
    }
    playInfo->initGameAndStart(gameCode);
    // The old screen has its last frame before the seed is set, and the new one is built at the end of that frame.
    Director::get().pause();
    srand48(seed);
    step();
    Director::get().resume();
    step();
}

void GameTest::playRound(Player& player) {
    // These 54,000 frames, 15 minutes at 60 frames a second, bound a round that would not end by
    // itself.
    constexpr int kMostFrames = 15 * 60 * 60;
    for (int frame = 0; playInfo->runningGame; ++frame) {
        ASSERT_LT(frame, kMostFrames) << "the round never ended";
        player.act();
        step();
    }
}

void GameTest::awaitGameOver() {
    ASSERT_TRUE(runUntil([] { return isAt("gameover_back.png", kPanelPlace); })) << "the game-over panel never came";
    wait(0.2F);
}

bool GameTest::runUntilArrived(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    // The limit is in real time and not on the test's clock, since frames here can run faster than
    // a download. It is checked only between tries, and the short sleep leaves other threads time
    // to work.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!runUntil(condition, 1)) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

void GameTest::goToBackground() {
    Director::get().enterBackground();
    step();
}

void GameTest::comeToForeground() {
    Director::get().enterForeground();
    step();
}

int GameTest::storedInt(const std::string& key, int fallback) {
    // A fresh store loads the file anew, so progress that saveData holds but could not write does
    // not show here.
    SaveData store;
    store.createJSON();
    return store.getValue(key, fallback);
}

std::string GameTest::storedText(const std::string& key) {
    SaveData store;
    store.createJSON();
    return store.getValue(key, std::string());
}

std::string GameTest::english(const std::string& key) {
    return englishTexts().at(key);
}
