#pragma once

#include "events/records/PlayRecords.h"
#include "fixture/GameTest.h"
#include "fixture/players/BasketballPlayer.h"

// A round of basketball, shot by shot. Places are in the court's units.
class BasketballTest : public GameTest {
public:
    static constexpr engine::Vec2 kGrip = BasketballPlayer::kGrip;
    static constexpr int kLobFrames = 80;
    static constexpr const char* kSwish = "se_wagnet04.mp3";

    // To the first frame of play.
    void start(const std::vector<std::string>& items = {}, long seed = 1);

    // Presses and pulls, for long enough that letting go will throw.
    void aim(engine::Vec2 velocity);
    // No frame runs after the finger has lifted. Answers with the picture of the ball that was thrown.
    engine::Ref<engine::Node> throwBall(engine::Vec2 velocity);
    // Each waits for the outcome.
    void score();
    void miss();
    void scoreUntilFever();

    static engine::Vec2 ball() { return BasketballPlayer::waitingBall().value(); }
    static engine::Vec2 rim() { return BasketballPlayer::rim().value(); }
    static engine::Vec2 lobAt(engine::Vec2 target) { return BasketballPlayer::lob(ball(), target, kLobFrames); }
    // Whether they are in the window or not, back to front.
    static std::vector<engine::Sprite*> spritesOf(const std::string& picture);
    static std::vector<engine::Vec2> dots();
    static float gauge();
    // How far the court has slid down the screen, in points.
    static float viewDrop();
    int heard(const std::string& effect) { return audio().timesPlayed(effect); }
    [[nodiscard]] bool runUntilHeard(const std::string& effect, int maxFrames = 300);
};
