/*
 * Eases the world node's scale and height towards targets that follow and feelSpeed set. Neither
 * of them changes the scale or height itself: translation advances both eases by dt and writes the
 * results to the node.
 */
#include "events/hurdles/view/HurdleCamera.h"

#include <algorithm>

#include "events/hurdles/HWGameInformation.h"
#include "events/hurdles/track/HurdleMapLayer.h"
#include "shell/common/Layout.h"

using namespace engine;

namespace {

constexpr float kFollowTime = 0.6F;
constexpr float kZoomTime = 2;
constexpr int kZoomLevel = 13;  // Lower speed levels do not zoom out.
constexpr float kZoomOutPerLevel = 0.02F;
constexpr float kZoomInPerFeverStep = 0.03F;
constexpr float kClosestZoom = 0.96F;
// Zooming about this point keeps the runner's feet in place.
constexpr Vec2 kFeetAnchor{HWGameInformation::kRunnerX / kScreenSize.width,
                           HurdleMapLayer::BEGIN_HEIGHT() / kScreenSize.height};

}  // namespace

HurdleCamera::HurdleCamera(Node& world, const HWGameInformation& info)
    : world_(world), info_(info), viewEase_(info.viewScale) {
    world_.setScale(info.viewScale);
}

void HurdleCamera::follow(int top) {
    // The height is multiplied by the scale at the moment of the call, so a later zoom does not
    // adjust this target until follow is called again.
    heightEase_.setTarget(static_cast<float>(HurdleMapLayer::BEGIN_HEIGHT() - top) * scale(), kFollowTime);
}

void HurdleCamera::feelSpeed(int level) {
    const float out = level >= kZoomLevel ? kZoomOutPerLevel * kZoomLevel : 0;
    const float in = kZoomInPerFeverStep * static_cast<float>(info_.feverStep - 1);
    // At level 13 and feverStep 1 this gives 1 - 0.26 + 0 = 0.74, and at feverStep 3 it gives
    // 0.80. Below level 13 the cap of 0.96 applies.
    viewEase_.setTarget(std::min(1 - out + in, kClosestZoom) * info_.viewScale, kZoomTime);
    world_.setAnchor(kFeetAnchor);
}

void HurdleCamera::translation(float dt) {
    viewEase_.step(dt);
    heightEase_.step(dt);
    world_.setScale(viewEase_.current());
    world_.setPosition({world_.position().x, heightEase_.current()});
}
