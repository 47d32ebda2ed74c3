/*
 * Turns the sprites on the screen into grounds and fences measured from the runner. The first pass
 * finds him and gathers the course; the second needs his place and scale, and joins the sorted
 * tiles into stretches of ground.
 */
#include "game/players/HurdlesSight.h"

#include <algorithm>

#include "support/Screen.h"

using namespace engine;

HurdlesSight HurdlesSight::look() {
    HurdlesSight sight;
    std::vector<Sprite*> course;
    for (Sprite* sprite : screen::all<Sprite>()) {
        const std::string& picture = sprite->picture();
        if (picture == "hw_jumpman.png") {
            // A player keeps track of him while he blinks.
            sight.runner = sprite->parent()->worldPoint({0, 0});
            sight.scale = sprite->toWorld().a;
            sight.jumping = sprite->opacity() > 0;
        } else if ((picture == "track2.png" || picture.starts_with("hurdle")) && screen::isSeen(*sprite)) {
            course.push_back(sprite);
        }
    }
    // With the runner at 80 and a scale of 0.5, the edge is 800 track units away.
    sight.horizon = (480 - sight.runner.x) / sight.scale;

    // Joining compares a tile only with the latest ground, so the order must be left to right.
    std::ranges::sort(course, {}, [](const Sprite* sprite) { return sprite->position().x; });
    for (Sprite* sprite : course) {
        const auto [x, y] = (sprite->parent()->worldPoint(sprite->position()) - sight.runner) / sight.scale;
        if (sprite->picture() != "track2.png") {
            // A fence that is tilted no longer stands in his way.
            if (sprite->rotation() == 0) {
                sight.fences.push_back({x, y, sprite->size().height, sprite});
            }
            continue;
        }
        // After a right edge at 100, a tile at 100.5 continues the ground and one at 102 starts
        // another.
        if (sight.grounds.empty() || x > sight.grounds.back().right + 1) {
            sight.grounds.push_back({x, x, y});
        }
        sight.grounds.back().right = x + sprite->size().width;
        sight.farthestTile = sprite;
    }
    return sight;
}

const HurdlesSight::Ground* HurdlesSight::underfoot() const {
    const auto found = std::ranges::find_if(grounds, [](const Ground& ground) {
        return std::abs(ground.top) < 0.01F && ground.left < 50 && ground.right > -30;
    });
    return found == grounds.end() ? nullptr : &*found;
}
