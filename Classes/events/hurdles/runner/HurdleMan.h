#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/Sprite.h"

class AdvanceSprite;
struct Sheet;

// The runner's looks. His position is the point between his feet.
class HurdleMan : public engine::Sprite {
public:
    enum class COMMAND : std::uint8_t { Stand, Run, Jump };

    void setFrame(COMMAND command);
    // The second half of a jump.
    void decreaseManAfterJump();
    // The faster stride, the glow and the after-images.
    void showFever(bool on);

protected:
    HurdleMan() { initMan(); }

    AdvanceSprite& runSprite() const { return *runSprite_; }
    AdvanceSprite& jumpSprite() const { return *jumpSprite_; }

private:
    void initMan();
    AdvanceSprite* createAnimation(const Sheet& sheet);
    engine::Node* addGlow(const Sheet& sheet, float y, int z);
    void showOnly(const engine::Sprite* picture);

    AdvanceSprite* jumpSprite_ = nullptr;
    AdvanceSprite* runSprite_ = nullptr;
    engine::Sprite* startSprite_ = nullptr;
    std::array<engine::Node*, 3> feverEffects_{};
    bool fastRun_ = false;
};
