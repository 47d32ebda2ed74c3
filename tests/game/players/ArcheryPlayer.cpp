/*
 * Plays archery from what the screen shows, one small step per act. With no finger down it waits
 * for the bow to settle, then presses and drags to draw. With the finger down, steer moves it
 * until sight and wind together point at the planned spot, and lets go. The number of arrows shot
 * picks the next entry of the plan, which starts over at its end.
 */
#include "game/players/ArcheryPlayer.h"

#include <algorithm>

#include "engine/scene/ProgressBar.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Long enough for the bow to have come back up.
constexpr int kFramesToSettle = 15;

float barLength(std::string_view picture) {
    return dynamic_cast<ProgressBar&>(*screen::sprite(picture)).percentage();
}

// The middle of the ring, in a direction that changes from arrow to arrow.
Vec2 spotFor(int points, std::size_t arrow) {
    // With the target at 100 a ring is 2.5 wide, so 9 points lie 3.75 from the centre and 0 points
    // 26.25.
    const float radius = points == 10 ? 0 : (10.5F - static_cast<float>(points)) * archery::ringWidth();
    const float angle = 2.4F * static_cast<float>(arrow);
    return archery::kTarget + Vec2{std::cos(angle), std::sin(angle)} * radius;
}

}  // namespace

namespace archery {

bool isBowReady() {
    return screen::shows("aw_pull.png");
}

bool isBowDrawn() {
    return screen::shows("aw_controler.png");
}

Vec2 sight() {
    // The upper half of the bow may have left the screen; the lower half hangs from the sight.
    const Sprite* bow = screen::sprite("aw_hand1_2.png");
    return bow->worldPoint({bow->size().width / 2, bow->size().height});
}

int wind() {
    // Five per cent of a bar is one step of wind: 15 on the right and none on the left give 3.
    return static_cast<int>(std::lround((barLength("aw_windrightbody.png") - barLength("aw_windleftbody.png")) / 5));
}

int targetSize() {
    for (const int size : {80, 60, 40}) {
        if (screen::shows("aw_target" + std::to_string(size) + ".png")) {
            return size;
        }
    }
    return 100;
}

float ringWidth() {
    return static_cast<float>(targetSize()) / 40;
}

}  // namespace archery

ArcheryPlayer::ArcheryPlayer(EngineTest& test)
    : ArcheryPlayer(test, {10, 9, 10, 8, 10, 10, 10, 9, 8, 10, 7, 10, 9, 10, 6, 0, 3, 5, 7, 1}) {}

ArcheryPlayer::ArcheryPlayer(EngineTest& test, std::vector<int> plan) : test_(test), plan_(std::move(plan)) {}

void ArcheryPlayer::act() {
    if (finger_) {
        steer();
    } else if (archery::isBowReady() && !screen::shows("timeover.png") && ++framesReady_ > kFramesToSettle) {
        framesReady_ = 0;
        test_.press(archery::kPad + Vec2{0, 30});
        finger_ = archery::kPad - Vec2{0, 1};
        test_.moveTo(*finger_);
    }
}

void ArcheryPlayer::steer() {
    if (archery::isBowDrawn()) {
        // Each step of wind carries the arrow two points sideways.
        const Vec2 landing = archery::sight() + Vec2{2 * static_cast<float>(archery::wind()), 0};
        const Vec2 error = spotFor(plan_[arrowsShot_ % plan_.size()], arrowsShot_) - landing;
        if (error.length() > 0.3F * archery::ringWidth()) {
            // The finger's distance from the pad follows the error, up to 50 points each way: an
            // error of 0.5 gives 12.5.
            finger_ = archery::kPad + Vec2{std::clamp(error.x, -2.0F, 2.0F), std::clamp(error.y, -2.0F, 2.0F)} * 25;
            test_.moveTo(*finger_);
            return;
        }
    }
    test_.lift(*finger_);
    finger_.reset();
    ++arrowsShot_;
}
