#pragma once

#include "engine/graphics/Texture.h"
#include "fixture/GameTest.h"
#include "fixture/players/Player.h"
#include "shell/navigation/HubEntry.h"

// Round after round from the hub and back, to see whether anything piles up.
class EnduranceTest : public GameTest {
public:
    struct Census {
        std::size_t nodes;
        std::size_t textures;
    };

    void SetUp() override {
        server().useDemoContent();
        server().fail("getrequests");  // No advertisement.
        saveData->setKeyValue(savekey::kHearts, 99);
        saveData->setKeyValue(savekey::kReview, 1);
        openHub();
    }

    // The four events take turns.
    void playRounds(int count) {
        constexpr std::array kEvents{gamecode::kArchery, gamecode::kClay, gamecode::kBasketball, gamecode::kHurdles};
        for (int round = 0; round < count && !HasFatalFailure(); ++round) {
            const char* event = kEvents.at(roundsPlayed_++ % kEvents.size());
            startFromHub(event);
            playRound(*makePlayer(*this, event));
            goToMainMenu();
        }
    }

    // Always at the same place, the opening of one and the same round. The test's own records are emptied too.
    Census takeCensus() {
        enterRound(gamecode::kArchery);
        const Census census{engine::Node::liveCount(), engine::Texture::liveCount()};
        enterHubAfterRound();
        goToMainMenu();
        audio().effects = std::vector<std::string>();
        server().forgetTraffic();
        takeDiagnostics();
        return census;
    }

private:
    void goToMainMenu() {
        awaitGameOver();
        wait(6);
        tapPicture("gameover_home.png");
        wait(1);
    }

    std::size_t roundsPlayed_ = 0;
};
