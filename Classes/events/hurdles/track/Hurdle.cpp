/*
 * Gives a hurdle its height by type and, when it is taken out, marks it as hit and sends its
 * sprite tumbling.
 */
#include "events/hurdles/track/Hurdle.h"

#include <array>

#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr std::array kHeights{35, 40, 40, 50, 35, 40, 52, 35, 40, 50, 48};

ActionPtr tumble(float degrees, Vec2 offset) {
    constexpr float kTumbleTime = 0.3F;
    return act::together(act::rotateBy(kTumbleTime, degrees), act::moveBy(kTumbleTime, offset));
}

void takeOut(Hurdle& hurdle, ActionPtr flight) {
    hurdle.hit = true;
    if (hurdle.sprite) {
        hurdle.sprite->run(std::move(flight));
    }
}

}  // namespace

int Hurdle::HurdleHeight() const {
    return type >= 0 && type < std::ssize(kHeights) ? kHeights[type] : -1;
}

void Hurdle::knockOver() {
    // The two tumbles add up to 90 degrees and 150 points to the right, and end at the height they
    // began.
    takeOut(*this, act::sequence(tumble(70, {130, 20}), tumble(20, {20, -20})));
}

void Hurdle::smash() {
    takeOut(*this, tumble(70, {400, 350}));
}

void Hurdle::blowAway() {
    takeOut(*this, tumble(70, {400, 400}));
}
