#pragma once

#include <memory>
#include <vector>

#include "engine/core/Geometry.h"
#include "fixture/players/Player.h"
#include "soak/Dice.h"

class CommonGame;
class EngineTest;

// Does whatever a hand can do, mostly to the buttons in view. Its moods last long enough to carry it through rounds.
class RandomPlayer final : public Player {
public:
    RandomPlayer(EngineTest& test, Dice dice) : test_(test), dice_(dice) {}

    void act() override;
    // Takes all fingers off the screen and brings the game to the foreground.
    void stop();

private:
    enum class Mood {
        // Gives each screen time to settle.
        Calm,
        // Does several things a frame, so that they land in the middle of every transition.
        Frantic,
        // Heads for a round and plays it well, which is the only way into a fever or to the end of a tournament.
        Keen,
    };

    struct Finger {
        int id;
        engine::Vec2 place;
        engine::Vec2 stride;
        int framesLeft;
    };

    void changeMood();
    bool playWell();
    void dismissExpert();
    void doSomething();
    void headForRound();
    void putDown(engine::Vec2 place, engine::Vec2 stride, int frames);
    void moveFingers();
    void cancelFingers();
    void useKeyboard();
    void leaveGame();
    engine::Vec2 anywhere();
    engine::Vec2 somethingSeen();

    EngineTest& test_;
    Dice dice_;
    Mood mood_ = Mood::Calm;
    int framesInMood_ = 0;
    int framesAway_ = 0;
    std::vector<Finger> fingers_;
    // The experts use the first two.
    int nextFingerId_ = 2;
    std::unique_ptr<Player> expert_;
    const CommonGame* expertsRound_ = nullptr;
};
