#pragma once

#include <memory>
#include <string_view>

class EngineTest;

// Plays an event by looking at the screen and touching it. Each takes the EngineTest whose fingers it uses.
class Player {
public:
    virtual ~Player() = default;

    // Called once before each frame. It may press, move and lift fingers, but runs no frame itself.
    virtual void act() = 0;
};

// The usual player of that event.
std::unique_ptr<Player> makePlayer(EngineTest& test, std::string_view gameCode);
