/*
 * Throws one ball in each round of 70 frames. Frame 0 presses the grip, frames 1 to 9 watch the
 * rim, and frame 10 drags and lets go; the rest of the round passes without a touch. While a sign
 * such as "ready" is up, frame 0 repeats.
 */
#include "game/players/BasketballPlayer.h"

#include "engine/scene/ProgressBar.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// What practice has taught the player.
constexpr float kGravity = 800;
constexpr float kFlightPerFrame = 0.02F;
constexpr float kLowestRim = 130;
constexpr float kHighestRim = 250;
constexpr int kLobFrames = 80;

constexpr int kAimFrames = 10;
constexpr int kFramesPerShot = 70;
constexpr int kShotsPerFever = 6;
constexpr Vec2 kThrowAway{200, 0};

std::optional<Vec2> placeOf(const char* picture) {
    const Sprite* sprite = screen::sprite(picture);
    return sprite ? std::optional(sprite->position()) : std::nullopt;
}

}  // namespace

// The newest ball's gloss lies in front of the others'.
std::optional<Vec2> BasketballPlayer::waitingBall() {
    return placeOf("ball_shadow.png");
}

std::optional<Vec2> BasketballPlayer::rim() {
    return placeOf("goalfront.png");
}

bool BasketballPlayer::seesFever() {
    const auto* backdrop = dynamic_cast<ProgressBar*>(screen::sprite("back0.png"));
    return backdrop && backdrop->percentage() > 0;
}

Vec2 BasketballPlayer::lob(Vec2 from, Vec2 to, int frames) {
    const float seconds = kFlightPerFrame * static_cast<float>(frames);
    // Gravity counts in steps, each taking effect after the frame's move, hence one frame less in
    // the second factor. For 80 frames that is 400 * 1.6 * 1.58, about 1011.
    const float drop = kGravity / 2 * seconds * (seconds - kFlightPerFrame);
    return (to - from + Vec2{0, drop}) / seconds;
}

void BasketballPlayer::act() {
    if (frame_ == 0) {
        if (screen::shows("ready.png") || screen::shows("go.png") || screen::shows("timeover.png")) {
            return;
        }
        test_.press(kGrip);
    } else if (frame_ < kAimFrames) {
        watchRim();
    } else if (frame_ == kAimFrames) {
        if (const std::optional<Vec2> ball = waitingBall(); ball && !screen::shows("timeover.png")) {
            shoot(*ball);
        } else {
            test_.lift(kGrip);
        }
    }
    frame_ = (frame_ + 1) % kFramesPerShot;
}

void BasketballPlayer::watchRim() {
    const Vec2 place = rim().value_or(rim_);
    // The last two frames watched decide the speed. A hidden rim keeps its place and counts as
    // still.
    rimSpeed_ = place.y - rim_.y;
    rim_ = place;
}

Vec2 BasketballPlayer::rimAfter(int frames) const {
    const float y = rim_.y + rimSpeed_ * static_cast<float>(frames);
    // Turns the path back at either end: 120 becomes 140, and 260 becomes 240. This covers one
    // turn, not two.
    return {rim_.x, y < kLowestRim ? 2 * kLowestRim - y : std::min(y, 2 * kHighestRim - y)};
}

void BasketballPlayer::shoot(Vec2 ball) {
    // Six shots of a fever go at the ring, the seventh and later ones away; outside a fever the
    // count stays at 0.
    shotsInFever_ = seesFever() ? shotsInFever_ + 1 : 0;
    const bool atRing = shotsInFever_ <= kShotsPerFever;
    shotsAtRing_ += atRing ? 1 : 0;
    const Vec2 pull = pullFor(atRing ? lob(ball, rimAfter(kLobFrames), kLobFrames) : kThrowAway);
    test_.moveTo(pull);
    test_.lift(pull);
}
