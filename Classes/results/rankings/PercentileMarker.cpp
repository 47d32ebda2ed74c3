/*
 * Eases the marker along the bar together with the percentage written on it, both from one shared
 * value between 0 and 1. glideTo turns the reply's rank into the target, and step must then be
 * called for the marker to move.
 */
#include "results/rankings/PercentileMarker.h"

#include <algorithm>

#include "engine/ui/BitmapLabel.h"
#include "foundation/text/RVLog.h"
#include "foundation/text/RV_Util.h"

using namespace engine;

namespace {

constexpr float kFirstPlaceX = 27;
constexpr float kLastPlaceX = 246;
constexpr float kGlideTime = 2;
constexpr Color kInk{27, 69, 137};

}  // namespace

PercentileMarker::PercentileMarker(float barY)
    : Sprite("gameover_me.png"),
      percentage_(addChild(create<BitmapLabel>("0", "reachvalue.fnt"), {size().width / 2, 38}, 3)) {
    setPosition({kLastPlaceX, barY});
    percentage_->setColor(kInk);
}

void PercentileMarker::glideTo(const JsonBox::Object& reply) {
    const auto rank = static_cast<float>(reply["myrank"].getInt());
    const auto players = static_cast<float>(reply["alluser"].getInt());
    // Rank 30 of 120 gives 0.25, so the text ends at 25% and x at 27 + 219 * 0.25 = 81.75. An
    // empty ranking gives 1 without a division by zero.
    const float share = players > 0 ? std::clamp(rank / players, 0.0F, 1.0F) : 1;
    share_ = LinearEase(1);
    share_.setTarget(share, kGlideTime);
    RV::RVLog("% % %", kFirstPlaceX, kLastPlaceX - kFirstPlaceX, share);
}

void PercentileMarker::step(float dt) {
    share_.step(dt);
    setPosition({lerp(kFirstPlaceX, kLastPlaceX, share_.current()), position().y});
    percentage_->setText(RV_Util::stringWithFormat("%.0f%%", share_.current() * 100));
}
