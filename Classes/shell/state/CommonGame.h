#pragma once

// An event that is being played. For as long as it lives it is the play state's running game.
class CommonGame {
public:
    CommonGame(const CommonGame&) = delete;
    CommonGame& operator=(const CommonGame&) = delete;

    // Opens the event's pause layer.
    virtual void PAUSE() = 0;

protected:
    CommonGame();
    ~CommonGame();
};
