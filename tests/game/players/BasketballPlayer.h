#pragma once

#include <optional>

#include "engine/core/Geometry.h"
#include "game/players/Player.h"

class EngineTest;

// Lobs one ball after another at the ring, leading it when it moves. Good shooting would keep a fever up for ever, so
// after a few shots in each the player throws the balls away.
class BasketballPlayer final : public Player {
public:
    // High enough for any drag down from it, and clear of the pause button.
    static constexpr engine::Vec2 kGrip{200, 300};

    explicit BasketballPlayer(EngineTest& test) : test_(test) {}

    void act() override;

    int shotsAtRing() const { return shotsAtRing_; }

    // Places on the court, in its own units. There is none for what is out of sight.
    static std::optional<engine::Vec2> waitingBall();
    static std::optional<engine::Vec2> rim();
    static bool seesFever();

    // The velocity that takes a ball from one place to the other in so many frames.
    static engine::Vec2 lob(engine::Vec2 from, engine::Vec2 to, int frames);
    // Where to drag to from the grip for it.
    static engine::Vec2 pullFor(engine::Vec2 velocity) { return kGrip - velocity / 4; }

private:
    void watchRim();
    engine::Vec2 rimAfter(int frames) const;
    void shoot(engine::Vec2 ball);

    EngineTest& test_;
    int frame_ = 0;  // Of the present shot.
    int shotsAtRing_ = 0;
    int shotsInFever_ = 0;
    engine::Vec2 rim_;
    float rimSpeed_ = 0;
};
