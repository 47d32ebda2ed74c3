#pragma once

#include <vector>

#include "engine/scene/Action.h"
#include "engine/scene/Sprite.h"

// A picture that holds the frames of an animation in a grid, row by row from its top-left corner.
struct Sheet {
    const char* file = nullptr;
    int columns = 1;
    int frames = 1;
    engine::Size size;  // Of one frame, in points.
    float delay = 0;    // Seconds per frame.
};

class SceneUtil final {
public:
    // A sprite that shows the first frame, and the action that the caller is to run on it.
    struct Animated {
        engine::ActionPtr action;
        engine::Sprite* sprite = nullptr;
    };

    SceneUtil() = delete;

    // For ever, or once and leaving the last frame shown.
    static Animated playAnimation(const Sheet& sheet, bool loop);
    // So many times, and then back to the frame that was shown before.
    static Animated playAnimation(const Sheet& sheet, int repeat);
    // Cut from the batch's texture, whatever file the sheet names. The sprite is a child of the batch already.
    static Animated playAnimation(engine::SpriteBatch& batch, const Sheet& sheet, bool loop);

    static std::vector<engine::SpriteFrame> framesOf(const Sheet& sheet);
};

// Both add a sprite that is playing the sheet. The first removes it at its end.
engine::Sprite* playOnce(engine::Node& parent, const Sheet& sheet, engine::Vec2 place, int z = 0, int times = 1);
engine::Sprite* playLooping(engine::Node& parent, const Sheet& sheet, engine::Vec2 place, int z = 0);

// The last step of a one-shot effect: removes the node that runs it.
engine::ActionPtr deleteSprite();
