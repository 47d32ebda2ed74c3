/*
 * Lays the track from left to right at end_, a screen at a time, with heights, lengths and gaps
 * drawn within bounds that depend on the speed level. A new screen is built in a local list, gets
 * its hurdles and their sprites, and then joins segments_. Segments that leave the screen on the
 * left move to passed_ and lose their tiles some way further on. The layer itself moves left, so
 * its negated x is the distance travelled, against which the making and dropping are measured.
 */
#include "events/hurdles/track/HurdleMapLayer.h"

#include <algorithm>

#include "events/hurdles/HWGameInformation.h"
#include "events/records/PlayRecords.h"
#include "events/round/Dice.h"
#include "foundation/text/RVLog.h"

using namespace engine;

namespace {

constexpr float kReach = 500;       // Points of the screen, from its left edge.
constexpr float kLeftBehind = 100;  // What is this far past the left edge is out of the widest view.

// Lengths are in tiles.
constexpr int kRunUpLength = 10;
constexpr int kLongLength = 12;
constexpr int kLengthRange = 35;
constexpr int kShortRange = 3;

constexpr int kLowestTop = 20;
constexpr int kLeastShortStep = 30;
constexpr int kDeepDrop = 80;     // A deeper one needs a long segment to land on.
constexpr int kExpertCombo = 20;  // From here on the short segments are shorter.

int level() {
    return hwplay->speedLevel;
}

int drawSign() {
    return drawOdd() ? 1 : -1;
}

}  // namespace

int HurdleMapLayer::getMinHurdleMargin() {
    return 7 * level() + 230;
}

int HurdleMapLayer::getNormalHurdleMargin() {
    return 7 * level() + 210;
}

int HurdleMapLayer::getTrackMargin() {
    return 8 * level() + 55;
}

// A negative drop is a climb. At level 5, a drop of 30 gives 105, a climb of 30 gives 65 or 140,
// and a climb of 60 gives 170.
int HurdleMapLayer::getCrazyTrackMargin(int drop) {
    int margin = 10 * level() + 120;
    if (drop > -10) {
        margin = 8 * level() + 65;
    } else if (drop > -50) {
        margin = drawOdd() ? 5 * level() + 40 : 12 * level() + 80;
    }
    RV::RVLog("track margin % after a drop of %", margin, drop);
    return margin;
}

void HurdleMapLayer::setBalance() {
    longRanges_ = {.gap = std::min(10 * level() + 80, 130), .height = std::min(8 * level() + 25, 80)};
    shortRanges_ = {.gap = std::min(3 * level() + 80, 100), .height = std::min(2 * (level() + 5), 40)};
}

void HurdleMapLayer::onTransitionEnded() {
    // The ranges start at 0, which is no bound for a draw, and hurdle sprites need the pictures,
    // so both come before the first screen.
    setBalance();
    cachingPList();
    createScreen();
    createSprite(1);
}

bool HurdleMapLayer::createObstacle(float scale) {
    // At scale 1 an end_ of 1000 lasts until 500 has been travelled. At scale 0.5 the view reaches
    // twice as far, and a screen is due as soon as the track moves.
    if (static_cast<float>(end_) - kReach / scale >= travelled()) {
        return false;
    }
    RV::RVLog("CREATE MAP!!");
    createScreen();
    return true;
}

void HurdleMapLayer::regenerate() {
    regenerating_ = true;
    createScreen();
    regenerating_ = false;
}

void HurdleMapLayer::createScreen() {
    // The longer a fever lasts, the more of it is gaps.
    const int hurdleChance = 50 - 15 * (info_->feverStep / 2);
    Segments screen;
    // The bound is included, so a chance of 50 lets 51 of the 100 possible draws through.
    if (drawBelow(100) <= hurdleChance) {
        majorIsHurdle(screen);
    } else {
        majorIsTrack(screen);
    }
    for (const Ref<Obstacle>& segment : screen) {
        setHurdleSprite(*segment);
        segments_.push_back(segment);
    }
}

void HurdleMapLayer::majorIsHurdle(Segments& screen) {
    const int sign = drawSign();
    Obstacle& segment = beginSegment(screen, sign * drawBelow(longRanges_.height));
    if (segment.length == 0) {
        segment.length = drawBelow(kLengthRange) + kLongLength;
    }
    if (segment.x != 0) {
        addHurdles(segment);
    }
    end_ = segment.end() + drawBelow(longRanges_.gap) + getTrackMargin();
}

void HurdleMapLayer::majorIsTrack(Segments& screen) {
    const int shortest = hwplay->combo < kExpertCombo && drawOdd() ? 2 : 1;
    for (int left = drawBelow(2) + 1; left > 0; --left) {
        // Kept first, because beginSegment overwrites lastTop_.
        const int oldTop = lastTop_;
        const int sign = drawSign();
        Obstacle& segment = beginSegment(screen, sign * (drawBelow(shortRanges_.height) + kLeastShortStep));
        const int drop = oldTop - segment.top;
        if (segment.length == 0) {
            segment.length = drop <= kDeepDrop ? drawBelow(kShortRange) + shortest : kLongLength;
        }
        end_ = segment.end() + drawBelow(shortRanges_.gap);
        // Added in a statement of its own, as this margin may take a draw too and C++ does not fix
        // which operand of a sum is evaluated first.
        end_ += getCrazyTrackMargin(drop);
        addHurdles(segment);
    }
}

// A run-up, at the start or after a fall, ignores the step and has a fixed length. Any other has no length yet.
Obstacle& HurdleMapLayer::beginSegment(Segments& screen, int heightStep) {
    Obstacle& segment = *screen.emplace_back(Ref<Obstacle>::make());
    segment.ground = obsTypeDeterminer();
    segment.x = end_;
    if (end_ == 0) {
        segment.length = kRunUpLength;
        lastTop_ = BEGIN_HEIGHT();
    } else if (regenerating_) {
        segment.length = kRunUpLength;
        // Taken before the caller moves end_ on. If the screen has two segments, the second sets
        // the point again. lastTop_ is left alone, which keeps the run-up level with the segment
        // before it.
        revivalPoint_ = end_;
    } else {
        lastTop_ = std::max(lastTop_ + heightStep, kLowestTop);
    }
    segment.top = lastTop_;
    return segment;
}

void HurdleMapLayer::removeSprite() {
    const auto isOutOfView = [this](int x) { return static_cast<float>(x) < travelled() - kLeftBehind; };
    for (const Ref<Obstacle>& segment : segments_) {
        std::vector<Hurdle>& hurdles = segment->hurdles;
        // Hurdles stand in order of x, so the first one still in view ends the loop.
        while (!hurdles.empty() && hurdles.front().sprite && isOutOfView(hurdles.front().x)) {
            hurdles.front().sprite->removeFromParent();
            hurdles.erase(hurdles.begin());
        }
    }
    // With 600 travelled, a segment ending at 550 is out of play, but its tiles stay until more
    // than 650 has been travelled.
    while (!segments_.empty() && static_cast<float>(segments_.front()->end()) < travelled()) {
        passed_.push_back(segments_.front());
        segments_.erase(segments_.begin());
    }
    while (!passed_.empty() && isOutOfView(passed_.front()->end())) {
        std::ranges::for_each(std::exchange(passed_.front()->sprites, {}), &Node::removeFromParent);
        passed_.erase(passed_.begin());
    }
}

void HurdleMapLayer::setPosition(Vec2 position) {
    // previousRunnerX reads this, so a second move within one step would hide where the step
    // began.
    previousPosition_ = this->position();
    Layer::setPosition(position);
}

float HurdleMapLayer::runnerX() const {
    return HWGameInformation::kRunnerX - position().x;
}

float HurdleMapLayer::previousRunnerX() const {
    return HWGameInformation::kRunnerX - previousPosition_.x;
}

float HurdleMapLayer::reach(float scale) const {
    return travelled() + kReach / scale;
}

const Obstacle* HurdleMapLayer::segmentAt(float x) const {
    const auto found = std::ranges::find_if(segments_, [x](const Ref<Obstacle>& segment) {
        // Both ends count as track.
        return static_cast<float>(segment->x) <= x && x <= static_cast<float>(segment->end());
    });
    return found == segments_.end() ? nullptr : found->get();
}

int HurdleMapLayer::getFirstAttitude() const {
    return segments_.empty() ? BEGIN_HEIGHT() : segments_.front()->top;
}
