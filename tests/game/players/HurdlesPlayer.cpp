/*
 * Looks at the course afresh in every act, works out the runner's speed, and searches the jumps
 * ahead for one worth making now. Planner's best and jump call each other: best weighs running on
 * against jumping, and jump follows the flight to a landing, where best goes on. Only the first
 * decision of a plan is used, since the next act on the ground plans again. The speed must be
 * judged before planning, and between press and lift only framesToHold_ remembers the jump.
 */
#include "game/players/HurdlesPlayer.h"

#include <algorithm>
#include <array>
#include <map>

#include "game/players/HurdlesSight.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr Vec2 kFinger{300, 120};
constexpr float kFrame = EngineTest::kFrameTime;
// Frames for which the finger stays down.
constexpr std::array kHolds{27, 16, 12, 8, 4};
// How far he tucks his feet up in the pictures of the rise and of the descent.
constexpr std::array kRisingTuck{0.0F, 14.0F, 22.0F, 26.0F, 22.0F, 26.0F, 32.0F, 40.0F};
constexpr std::array kFallingTuck{32.0F, 40.0F, 36.0F, 27.0F, 17.0F, 6.0F, 0.0F};

// The room he leaves himself.
constexpr float kFenceHalfWidth = 19;
constexpr float kFenceClearance = 2;
constexpr float kEarliestLanding = 22;
constexpr float kLatestTakeOff = 8;

constexpr int kSafe = 1000;  // The worth of a plan with no trouble in sight.

using Ground = HurdlesSight::Ground;

template <std::size_t N>
float tuckAfter(const std::array<float, N>& pictures, int frames) {
    // The pictures change 35 times in 60 frames, and the last one stays: frame 12 already shows
    // the eighth picture of the rise.
    return pictures[std::min<std::size_t>(frames * 35 / 60, N - 1)];
}

// Tries every jump from every frame to come. A plan is worth the frame up to which it keeps him out of trouble.
class Planner {
public:
    // The speed must not be 0. With the horizon at 400 and a speed of 4, the last frame is 95,
    // before a fence could be half out of sight.
    Planner(const HurdlesSight& sight, float speed)
        : sight_(sight), speed_(speed), lastFrame_(static_cast<int>((sight.horizon - kFenceHalfWidth) / speed)) {}

    struct Plan {
        int worth;
        int hold;  // 0 to run on.
    };

    Plan best(const Ground& ground, int frame) {
        if (frame >= lastFrame_) {
            return {kSafe, 0};
        }
        // Beyond the edge there is nothing to run on. Frame 0 is let through, so that he can still
        // jump from where he stands now.
        if (xAt(frame) > ground.right + kLatestTakeOff && frame > 0) {
            return {frame, 0};
        }
        // Many jumps land at the same place, and without this the search would grow out of hand.
        // The key is the ground's address, so the sight must stay unchanged while the planner
        // lives.
        if (const auto known = plans_.find({&ground, frame}); known != plans_.end()) {
            return known->second;
        }
        Plan plan{hitsFence(frame + 1, ground.top) ? frame : best(ground, frame + 1).worth, 0};
        for (const int hold : kHolds) {
            // Jumps are tried only when running on ends in trouble, which puts each off to the
            // last moment. On a tie, running on wins, then the longer hold.
            if (const int worth = plan.worth == kSafe ? 0 : jump(ground, frame, hold); worth > plan.worth) {
                plan = {worth, hold};
            }
        }
        return plans_[{&ground, frame}] = plan;
    }

private:
    float xAt(int frame) const { return static_cast<float>(frame) * speed_; }

    bool hitsFence(int frame, float feet) const {
        return std::ranges::any_of(sight_.fences, [&](const HurdlesSight::Fence& fence) {
            return std::abs(fence.x - xAt(frame)) < kFenceHalfWidth &&
                   feet < fence.base + fence.height + kFenceClearance;
        });
    }

    int jump(const Ground& from, int start, int hold) {
        float y = from.top;
        float feet = y;
        float rise = 350;
        int falling = -1;
        for (int frame = start + 1; frame < lastFrame_; ++frame) {
            rise -= 800 * kFrame;
            y += rise * kFrame;
            // Stays at -1 during the rise and becomes 0 in the first frame of the descent, where
            // the falling pictures begin.
            falling += rise < 0 ? 1 : 0;
            const float before = std::exchange(
                feet, y + (falling < 0 ? tuckAfter(kRisingTuck, frame - start) : tuckAfter(kFallingTuck, falling)));
            for (const Ground& ground : sight_.grounds) {
                const bool over = xAt(frame) >= ground.left - kEarliestLanding && xAt(frame) <= ground.right;
                // He lands if his feet were at or above the top a frame ago and are not above it
                // now; a test for equal heights would miss most landings.
                if (over && before >= ground.top && feet <= ground.top) {
                    return hitsFence(frame, ground.top) ? frame : best(ground, frame).worth;
                }
                // Below the top and within the ground's reach means that he has run into its side
                // or fallen short.
                if (over && feet < ground.top && (falling >= 0 || xAt(frame) > ground.left)) {
                    return frame;
                }
            }
            if (hitsFence(frame, feet)) {
                return frame;
            }
            // Letting go early flattens the jump: a rise of 300 drops to 100. Later than the peak
            // it changes nothing.
            if (frame - start == hold && rise > 0) {
                rise /= 3;
            }
        }
        // A landing that cannot be seen is second best, and the better the later he has to take off for it.
        return lastFrame_ + start;
    }

    const HurdlesSight& sight_;
    float speed_;
    int lastFrame_;
    std::map<std::pair<const Ground*, int>, Plan> plans_;
};

}  // namespace

void HurdlesPlayer::act() {
    const HurdlesSight sight = HurdlesSight::look();
    judgeSpeed(sight);
    feverSeconds_ = screen::shows("hw_zero_back.png") ? feverSeconds_ + kFrame : 0;

    // The finger goes up when its time is over, or sooner if he is no longer in the air, so that
    // the next jump starts with a new press.
    if (framesToHold_ > 0 && (--framesToHold_ == 0 || !sight.jumping)) {
        framesToHold_ = 0;
        test_.lift(kFinger);
    }
    const Ground* ground = sight.underfoot();
    if (sight.jumping || !ground || speed_ < 1 || feverSeconds_ > feverStamina_) {
        return;
    }
    framesToHold_ = Planner(sight, speed_).best(*ground, 0).hold;
    if (framesToHold_ > 0) {
        test_.press(kFinger);
    }
}

void HurdlesPlayer::judgeSpeed(const HurdlesSight& sight) {
    const auto distance = [&] { return (screen::boundsOf(*landmark_).x - sight.runner.x) / sight.scale; };
    if (landmark_ && landmark_->isOnStage()) {
        // How much nearer the tile has come since the last act: from 300 to 295.5 is 4.5. If the
        // tile has gone, the earlier speed stands.
        speed_ = landmarkX_ - distance();
    }
    // Changed only after measuring, because landmarkX_ belongs to the old tile.
    landmark_ = sight.farthestTile;
    if (landmark_) {
        landmarkX_ = distance();
    }
}
