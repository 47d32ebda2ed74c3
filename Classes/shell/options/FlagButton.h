#pragma once

#include <functional>
#include <string>

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

// The player's flag, which opens the flag picker when touched. The flag atlas must be loaded.
class FlagButton final {
public:
    FlagButton(engine::Node& parent, engine::Vec2 place);

    // Opens the picker if the touch is on the flag.
    void offer(const engine::Touch& touch, std::function<void(const std::string&)> imageClick) const;
    // Stores the country and shows its flag.
    void choose(const std::string& country);

private:
    void showStoredCountry();

    engine::Node& parent_;
    engine::Vec2 place_;
    engine::Node* flag_ = nullptr;  // Null for a stored country that has no flag.
};
