#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class Label;
}

// The header's hearts, five at most, and beside them the time to the next one or else their number.
class HeartRow final : public engine::Node {
public:
    HeartRow();

    int count() const { return static_cast<int>(sprites_.size()); }
    // Does nothing when the row is full.
    void addHeartSprite();
    // Only sounds while there are more hearts than the row shows.
    void burstLast();

    // Grants the hearts that have come due by that time of the server's clock, and brings the label up to date.
    void refill(int now);

private:
    void initHeartSprite();
    void addSpriteAt(float x);
    void grant(std::int64_t due);

    std::vector<engine::Node*> sprites_;
    engine::Label* timer_;
};
