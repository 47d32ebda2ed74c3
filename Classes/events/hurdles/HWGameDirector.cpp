#include "events/hurdles/HWGameDirector.h"

#include "events/hurdles/FirstGameScene.h"
#include "events/round/Round.h"

namespace {

// What a shake lays bare at the edges passes for more sky and water.
constexpr engine::Color kBehindScenery{47, 140, 215, 255};

}  // namespace

HWGameDirector::HWGameDirector() : ColorLayer(kBehindScenery) {
    addChild(FirstGameScene::node());
    addSideMasks(*this);
}
