/*
 * Plays basketball rounds through presses, moves and lifts, and reads the outcome from the sprites
 * on show and the effects heard. A throw is a press, eight frames of holding, a pull and a lift;
 * scoring and missing throw a ball and then run frames until the game answers. The readings need a
 * round that has been started.
 */
#include "game/basketball/BasketballTest.h"

#include "engine/scene/ProgressBar.h"

using namespace engine;

void BasketballTest::start(const std::vector<std::string>& items, long seed) {
    enterRound(gamecode::kBasketball, items, seed);
    ASSERT_TRUE(runUntil([] { return !screen::shows("ready.png") && spritesOf("go.png").empty(); }));
}

void BasketballTest::aim(Vec2 velocity) {
    press(kGrip);
    step(8);
    moveTo(BasketballPlayer::pullFor(velocity));
}

Ref<Node> BasketballTest::throwBall(Vec2 velocity) {
    // Taken before the throw, since a new ball joins at the back as soon as this one is let go.
    Ref<Node> thrown = spritesOf("ball_shadow.png").back();
    aim(velocity);
    lift(BasketballPlayer::pullFor(velocity));
    return thrown;
}

void BasketballTest::score() {
    const Vec2 before = rim();
    step();
    // The rim may be moving. At 0.5 a frame it is met 44 further on, after 8 frames of holding and
    // 80 of flight.
    const Vec2 lead = (rim() - before) * (kLobFrames + 8);
    throwBall(lobAt(rim() + lead));
    ASSERT_TRUE(runUntilHeard(kSwish));
}

void BasketballTest::miss() {
    const int misses = heard("uhuh.mp3") + heard("shield.mp3");
    throwBall({200, 0});
    ASSERT_TRUE(runUntil([&] { return heard("uhuh.mp3") + heard("shield.mp3") > misses; }));
}

void BasketballTest::scoreUntilFever() {
    // A failed assertion in score() leaves only score(), so the loop has to look for it.
    while (gauge() < 100 && !HasFailure()) {
        score();
    }
    ASSERT_TRUE(runUntilHeard("fever.mp3", 26));
}

std::vector<Sprite*> BasketballTest::spritesOf(const std::string& picture) {
    std::vector<Sprite*> found = screen::all<Sprite>();
    std::erase_if(found, [&](const Sprite* sprite) { return sprite->picture() != picture || !sprite->isShown(); });
    return found;
}

std::vector<Vec2> BasketballTest::dots() {
    std::vector<Vec2> places;
    for (const Sprite* dot : spritesOf("tracer.png")) {
        places.push_back(dot->position());
    }
    return places;
}

float BasketballTest::gauge() {
    return dynamic_cast<ProgressBar&>(*spritesOf("ui_zerobar_front.png").at(0)).percentage();
}

float BasketballTest::viewDrop() {
    return -spritesOf("goal_move.png").at(0)->parent()->position().y;
}

bool BasketballTest::runUntilHeard(const std::string& effect, int maxFrames) {
    const int before = heard(effect);
    return runUntil([&] { return heard(effect) > before; }, maxFrames);
}
