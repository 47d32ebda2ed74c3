#pragma once

#include "engine/scene/Layer.h"

// Dims the screen and keeps every touch from the ordinary menus under it.
class CoverLayer : public engine::ColorLayer {
public:
    static constexpr int kTouchPriority = -129;
    // For a menu that stands on the cover.
    static constexpr int kMenuPriority = kTouchPriority - 1;

protected:
    CoverLayer() : ColorLayer({0, 0, 0, 150}) { setTouchEnabled(true); }

private:
    engine::TouchRule touchRule() const final { return engine::TouchRule::swallowing(kTouchPriority); }
    bool touchBegan(const engine::Touch& /*touch*/) final { return true; }
};
