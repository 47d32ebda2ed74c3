#pragma once

namespace engine {

// What a game hears of the life of its process.
class Application {
public:
    virtual ~Application() = default;

    // Answers whether the game can run.
    virtual bool launched() = 0;
    virtual void enteredBackground() = 0;
    virtual void enteredForeground() = 0;
    // At the start of each frame, paused or not, and every few seconds in the background, where no frame runs, as long
    // as there is something to do there.
    virtual void tick() {}
    virtual bool hasWorkInBackground() const { return false; }
};

}  // namespace engine
