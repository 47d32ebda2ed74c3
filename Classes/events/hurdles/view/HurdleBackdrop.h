#pragma once

#include <array>
#include <vector>

#include "engine/scene/Sprite.h"

// Four bands of scenery: mountains that stand still, clouds, buildings drawn at random, and advertising boards. The
// camera does not affect them.
class HurdleBackdrop final {
public:
    explicit HurdleBackdrop(engine::Node& layer) : batch_(cachingPList(layer)) {}

    void setBackground();
    // One step at that speed of the track.
    void moveBackground(float speed);

private:
    // Two copies of a picture side by side, which start over when the first has left the screen.
    struct Band {
        void scroll(float distance);

        std::array<engine::Sprite*, 2> sprites{};
        float period = 0;
        float offset = 0;
    };

    static engine::SpriteBatch* cachingPList(engine::Node& layer);
    Band addBand(const char* picture, int period, float y, engine::Vec2 anchor, int z);
    void refillNearBand();
    void addNearGroup();
    void addNearPiece(int number);

    engine::SpriteBatch* batch_;
    Band clouds_;
    Band boards_;

    std::vector<engine::Sprite*> nearSprites_;
    float nearTravel_ = 0;  // Negative, as the band moves left.
    float nearCursor_ = 0;  // Where along the band the next piece goes.
    int nearScreens_ = 0;   // The band has been filled for so many.
    bool tripleNext_ = true;
};
