#pragma once

#include "engine/ui/Menu.h"

// A menu on something that scrolls: it shares its touches, and one that travels is no tap.
class RVMenu final : public engine::Menu {
public:
    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;

private:
    engine::TouchRule touchRule() const override { return engine::TouchRule::sharing(kTouchPriority); }

    engine::Vec2 beginPoint_;
    bool moved_ = false;
};
