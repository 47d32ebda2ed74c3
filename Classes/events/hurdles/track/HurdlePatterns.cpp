/*
 * Places hurdles by moving a cursor, next_, to the right: a hurdle goes where the cursor is, which
 * then steps on by the room asked for. The caller draws a pattern and adds it, over and over,
 * until one answers that the segment is full; the hurdles placed up to then stay. The order of the
 * random draws matters, since the same sequence lays out the rest of the track.
 */
#include "events/hurdles/track/HurdlePatterns.h"

#include <algorithm>
#include <array>

#include "events/hurdles/track/HurdleMapLayer.h"
#include "events/hurdles/track/Percentage.h"
#include "events/records/PlayRecords.h"
#include "events/round/Dice.h"

namespace {

constexpr int kHurdleMargin = 350;  // Kept clear at both ends of a segment.
constexpr int kPatternGap = 270;
constexpr int kSingles = 10;
constexpr int kSingleSpacing = 200;
constexpr int kClusterSpacing = 30;
constexpr int kUsualClusters = 4;

// At most two draws in three are a figure.
constexpr int kFigureDraw = 15;
constexpr int kComboForMostFigures = 10;
// Of the patterns after the singles, in their order.
constexpr std::array kFigureWeights{20, 40, 20, 20};

}  // namespace

HurdlePatterns::HurdlePatterns(Obstacle& segment, int highType)
    : segment_(segment), highType_(highType), next_(segment.x + kHurdleMargin) {}

HurdlePatterns::Pattern HurdlePatterns::draw(int combo) {
    // Combo 0 gives singles alone, combo 5 a figure in 5 of 15 draws, and combo 10 or more in 10
    // of 15.
    if (drawBelow(kFigureDraw) >= std::min(combo, kComboForMostFigures)) {
        return Pattern::Singles;
    }
    Percentage pick;
    pick.seed();
    for (const int weight : kFigureWeights) {
        pick.add(weight);
    }
    int figure = 0;
    // The bounds are 20, 60, 80 and 100, so a roll of 60 stops at figure 1, which becomes Row.
    // Weights with a lower sum would let a high roll run past the last bound.
    while (!pick.prob(figure)) {
        ++figure;
    }
    return static_cast<Pattern>(figure + 1);
}

bool HurdlePatterns::createHurdlePattern(Pattern pattern) {
    switch (pattern) {
        case Pattern::Singles:
            return addSingles();
        case Pattern::Fence:
            return addFence();
        case Pattern::Row:
            return addRow();
        case Pattern::GrowingClusters: {
            // The sizes usually run 1, 2, 3, 4; one time in five there are 3 to 7 clusters
            // instead.
            const bool unusual = drawBelow(5) == 0;
            return addClusters(1, unusual ? drawBelow(5) + 3 : kUsualClusters, 1);
        }
        case Pattern::ShrinkingClusters:
            // The draw decides nothing here, but it is part of what track a seed gives.
            lrand48();
            return addClusters(kUsualClusters, kUsualClusters, -1);
    }
    return true;
}

bool HurdlePatterns::addSingles() {
    for (int single = 0; single < kSingles; ++single) {
        next_ += drawBelow(kSingleSpacing);
        if (isFull()) {
            return false;
        }
        place(highType_, HurdleMapLayer::getNormalHurdleMargin());
    }
    return true;
}

bool HurdlePatterns::addFence() {
    const auto spacing = static_cast<int>(0.3 * hwplay->speedLevel + 20);
    for (const int type : {Hurdle::kLow, Hurdle::kMiddle, highType_, Hurdle::kMiddle, Hurdle::kLow}) {
        if (isFull()) {
            return false;
        }
        place(type, spacing);
    }
    next_ += kPatternGap;
    return true;
}

bool HurdlePatterns::addRow() {
    for (int left = drawBelow(5) + 4; left > 0; --left) {
        if (isFull()) {
            return false;
        }
        place(drawOdd() ? highType_ : Hurdle::kMiddle, HurdleMapLayer::getMinHurdleMargin());
    }
    next_ += kPatternGap;
    return true;
}

// A cluster that is begun is finished, also into the clear end of the segment.
bool HurdlePatterns::addClusters(int firstSize, int count, int growth) {
    for (int cluster = 0; cluster < count; ++cluster) {
        if (isFull()) {
            return false;
        }
        // Shrinking from 4 gives 4, 3, 2, 1. With a negative growth, a count above the first size
        // would add empty clusters.
        for (int left = firstSize + cluster * growth; left > 0; --left) {
            place(highType_, kClusterSpacing);
        }
        next_ += HurdleMapLayer::getMinHurdleMargin();
    }
    next_ += kPatternGap;
    return true;
}

bool HurdlePatterns::isFull() const {
    // A segment from 1000 to 2200 lets a hurdle or cluster begin from 1350 up to and including
    // 1850.
    return next_ > segment_.end() - kHurdleMargin;
}

void HurdlePatterns::place(int type, int room) {
    segment_.hurdles.push_back({.x = next_, .type = type});
    next_ += room;
}
