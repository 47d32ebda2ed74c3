#pragma once

#include <string>
#include <vector>

#include "engine/device/Keeping.h"
#include "engine/scene/Node.h"

// Tells the player in the game of their files that could not be read and were set aside, and of those copied before a
// change lost what they held, such as their account: a line on a terminal tells no one who started the game from a
// menu. All that one start set aside is told in one alert, once a scene is up; what is kept later, in one of its own.
class KeptFilesNotice final {
public:
    static KeptFilesNotice& get();

    // Each frame.
    void tick();

private:
    void takeWhatWasKept();

    std::vector<engine::KeptFile> untold_;
    // Until the player has closed it, the alert comes again on the next scene if its own went first.
    std::string telling_;
    engine::Ref<engine::Node> alert_;
};
