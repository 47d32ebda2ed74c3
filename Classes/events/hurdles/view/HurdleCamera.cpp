#include "events/hurdles/view/HurdleCamera.h"

#include <algorithm>

#include "events/hurdles/HWGameInformation.h"
#include "events/hurdles/track/HurdleMapLayer.h"

namespace {

constexpr float kFollowSeconds = 0.6F;
constexpr float kZoomSeconds = 2;
constexpr int kZoomLevel = 13;  // Lower speed levels do not zoom out.
constexpr float kZoomOutPerLevel = 0.02F;
constexpr float kZoomInPerFeverStep = 0.03F;
constexpr float kClosestZoom = 0.96F;
// Zooming about this point keeps the runner's feet in place.
constexpr engine::Vec2 kFeetAnchor{HWGameInformation::kRunnerX / 480, HurdleMapLayer::BEGIN_HEIGHT() / 320.0F};

}  // namespace

HurdleCamera::HurdleCamera(engine::Node& world, const HWGameInformation& info)
    : world_(world), info_(info), viewEase_(info.viewScale) {
    world_.setScale(info.viewScale);
}

void HurdleCamera::follow(int top) {
    heightEase_.setTarget(static_cast<float>(HurdleMapLayer::BEGIN_HEIGHT() - top) * scale(), kFollowSeconds);
}

void HurdleCamera::feelSpeed(int level) {
    const float out = level >= kZoomLevel ? kZoomOutPerLevel * kZoomLevel : 0;
    const float in = kZoomInPerFeverStep * static_cast<float>(info_.feverStep - 1);
    viewEase_.setTarget(std::min(1 - out + in, kClosestZoom) * info_.viewScale, kZoomSeconds);
    world_.setAnchor(kFeetAnchor);
}

void HurdleCamera::translation(float dt) {
    viewEase_.step(dt);
    heightEase_.step(dt);
    world_.setScale(viewEase_.current());
    world_.setPosition({world_.position().x, heightEase_.current()});
}
