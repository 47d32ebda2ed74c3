#include "events/basketball/court/BallSpawn.h"

#include <algorithm>
#include <cstdlib>

#include "events/round/Dice.h"

namespace {

constexpr int kNearest = 240;
constexpr int kFarthest = 500;
constexpr int kScatter = 130;
constexpr int kLowest = 100;
constexpr int kHeights = 150;

// The last stages lie beyond the farthest place, which crowds the balls against it.
int getXmid(int combo) {
    constexpr int kLastStage = 8;
    constexpr double kStageWidth = (kFarthest - kNearest) / 6.0;
    return static_cast<int>(kNearest + std::min((combo - 1) / 3, kLastStage) * kStageWidth);
}

// The mean of several draws, so the middle is the likeliest.
double GaussRandom(int from, int to, int draws) {
    constexpr double kLargestDraw = 2147483647.0;
    double sum = 0;
    for (int draw = 0; draw < draws; ++draw) {
        sum += static_cast<double>(lrand48()) / kLargestDraw;
    }
    return from + (to - from) * sum / draws;
}

}  // namespace

engine::Vec2 selectBallPosition(int combo) {
    double x = 0;
    do {
        x = getXmid(combo) + GaussRandom(-kScatter, kScatter, 2);
    } while (x <= kNearest || x >= kFarthest);
    const int y = kLowest + drawBelow(kHeights);
    return {static_cast<float>(x), static_cast<float>(y)};
}
