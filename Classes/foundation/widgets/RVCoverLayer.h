#pragma once

#include "engine/scene/Layer.h"

// Dims the window and swallows every touch, ahead of all older covers. Its position is its centre.
class RVCoverLayer final : public engine::ColorLayer {
public:
    static RVCoverLayer* node();

    // Of the newest cover that is alive. What lies on that cover listens at one less.
    static int touchPriority();

    RVCoverLayer();
    ~RVCoverLayer() override;

    bool touchBegan(const engine::Touch& /*touch*/) override { return true; }

private:
    engine::TouchRule touchRule() const override { return engine::TouchRule::swallowing(priority_); }

    int priority_;
};
