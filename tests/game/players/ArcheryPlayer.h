#pragma once

#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "game/players/Player.h"

class EngineTest;

// What an archer reads off the screen.
namespace archery {

inline constexpr engine::Vec2 kTarget{240, 230};
inline constexpr engine::Vec2 kPad{240, 100};

bool isBowReady();
bool isBowDrawn();
engine::Vec2 sight();
// From the length of the wind meter's bars; negative to the left.
int wind();
// 100, 80, 60 or 40.
int targetSize();
float ringWidth();

}  // namespace archery

// Draws, steers the sight to where the wind will carry the arrow into the ring that it wants, and lets go.
class ArcheryPlayer final : public Player {
public:
    // Reaches fever, keeps it up until the target is at its smallest, and then throws it away: for an archer who never
    // misses, the clock would stand still for ever.
    explicit ArcheryPlayer(EngineTest& test);
    // The points to go for with each arrow, over and over.
    ArcheryPlayer(EngineTest& test, std::vector<int> plan);

    void act() override;

    std::size_t arrowsShot() const { return arrowsShot_; }

private:
    void steer();

    EngineTest& test_;
    std::vector<int> plan_;
    std::size_t arrowsShot_ = 0;
    std::optional<engine::Vec2> finger_;
    int framesReady_ = 0;
};
