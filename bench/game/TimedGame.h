#pragma once

#include <functional>
#include <utility>

#include "Table.h"
#include "fixture/GameTest.h"

// The game of a seasoned player with rivals in the rankings, and a stopwatch that runs only while the game works: not
// while a player looks at the screen, nor while the server answers.
class TimedGame : public GameTest {
public:
    struct Event {
        const char* code;
        std::string name;
    };

    inline static const std::vector<Event> kEvents{{gamecode::kArchery, "archery"},
                                                   {gamecode::kClay, "clay shooting"},
                                                   {gamecode::kBasketball, "basketball"},
                                                   {gamecode::kHurdles, "hurdles"}};

    TimedGame() {
        server().useDemoContent();
        server().fail("getrequests");  // No advertisement.
        saveData->setKeyValue(savekey::kReview, 1);
        saveData->setKeyValue(savekey::kHearts, 99);
        for (int key = 0; key < kOtherSavedKeys; ++key) {
            saveData->setKeyValue("SAVED_KEY_" + std::to_string(key), key);
        }
    }

protected:
    // Hears what each frame took, with the touches that came before it.
    virtual void afterFrame(Seconds work) = 0;

private:
    static constexpr int kOtherSavedKeys = 45;

    void dispatch(engine::TouchPhase phase, engine::Vec2 point, int finger) final {
        work_ += timeOf([&] { GameTest::dispatch(phase, point, finger); });
    }

    void runFrame() final {
        work_ += timeOf([&] { GameTest::runFrame(); });
        afterFrame(std::exchange(work_, {}));
    }

    Seconds work_{};
};
