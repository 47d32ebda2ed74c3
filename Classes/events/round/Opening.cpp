/*
 * Chains two sprite animations over the layer: playOpening runs "ready", whose last action calls
 * finishReady, and that runs "go" and ends with the caller's finishGo.
 */
#include "events/round/Opening.h"

#include "engine/actions/Actions.h"
#include "foundation/animation/RVFuncHelper.h"
#include "foundation/sound/RVSoundEngine.h"
#include "shell/common/Layout.h"

using namespace engine;

namespace {

constexpr Sheet kReady{.file = "ready.png", .columns = 2, .frames = 10, .size = {256, 65}, .delay = 0.1F};
constexpr Sheet kGo{.file = "go.png", .columns = 2, .frames = 4, .size = {256, 65}, .delay = 0.075F};
constexpr int kOpeningZ = 1000;

void finishReady(Node& layer, const std::function<void()>& finishGo) {
    auto [animation, go] = SceneUtil::playAnimation(kGo, false);
    layer.addChild(go, kScreenCentre, kOpeningZ);
    // The scaling ends at 0.1 + 0.4 = 0.5 seconds and the fade at 0.3 + 0.2 = 0.5, so "go"
    // vanishes just as it reaches full size. finishGo stands last in the sequence and waits for
    // both.
    go->run(act::sequence(act::together(std::move(animation), act::sequence(act::delay(0.1F), act::scaleTo(0.4F, 4)),
                                        act::sequence(act::delay(0.3F), act::fadeOut(0.2F))),
                          deleteSprite(), RVFuncHelper::create(finishGo)));
}

}  // namespace

void playOpening(Node& layer, std::function<void()> finishGo) {
    playSound("readygo.mp3");
    auto [animation, ready] = SceneUtil::playAnimation(kReady, false);
    layer.addChild(ready, kScreenCentre, kOpeningZ);
    // The callback holds the layer by reference, so the layer must still exist when "ready" ends.
    ready->run(act::sequence(
        std::move(animation), deleteSprite(),
        RVFuncHelper::create([&layer, finishGo = std::move(finishGo)] { finishReady(layer, finishGo); })));
}
