#pragma once

#include <string>
#include <vector>

#include "foundation/save/NSDefault.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/SaveKeys.h"
#include "game/TestServer.h"
#include "shell/state/GameSystem.h"
#include "support/EngineTest.h"
#include "support/ScriptedJava.h"

class Player;

// The whole game as a player meets it: the real application, assets and server. Each frame waits for the server's
// answers, so a reply comes in the frame after its request, and the same seed and touches give the same game.
//
// Store what the player is to start with, and set the server up, before launching.
class GameTest : public EngineTest {
public:
    static constexpr const char* kPlayerName = "Tester";

    GameTest();
    ~GameTest() override;

    // Starts the application and runs its first frame.
    void launch();
    // Gives the player a name and a flag unless there are some, launches, and waits for the main menu.
    void openHub();
    // From the main menu: pages through the selection to the game and presses start. That opens an event's item shop,
    // and starts the tournament.
    void chooseGame(const std::string& gameCode);
    // As a player does, through selection, item shop and tutorial, to the first frame of the opening.
    void startFromHub(const std::string& gameCode);
    // The short way to the first frame of the opening: nothing is charged, no level is needed, and the round's random
    // draws start from the seed. It may be called again for another round.
    void enterRound(const std::string& gameCode, const std::vector<std::string>& items = {}, long seed = 1);
    // Lets the player act before each frame until the round's scene is gone.
    void playRound(Player& player);
    // Waits until the panel has slid in.
    void awaitGameOver();

    // Like runUntil, for what takes real time, such as a download.
    [[nodiscard]] bool runUntilArrived(const std::function<bool()>& condition);

    void goToBackground();
    void comeToForeground();

    // What the save file holds, as the next start would read it.
    static int storedInt(const std::string& key, int fallback = -1);
    static std::string storedText(const std::string& key);
    // The English text behind a localisation key.
    static std::string english(const std::string& key);

    TestServer& server() { return server_; }
    // It has the English texts.
    ScriptedJava& java() { return java_; }

protected:
    void beforeFrame() override;

private:
    ScriptedJava java_;
    TestServer server_;
    bool launched_ = false;
};
