#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "support/EngineTest.h"

inline constexpr engine::Color kRed{255, 0, 0};
inline constexpr engine::Color kGreen{0, 255, 0};
inline constexpr engine::Color kBlue{0, 0, 255};

// An empty layer on stage, with the temporary folder as the assets. It starts with "red.png", "green.png" and
// "blue.png" of 20 by 20 points, and "flag.png" of 60 by 20: those three side by side.
class Stage : public EngineTest {
public:
    Stage();

    void writeAsset(const std::string& file, const std::string& bytes);
    // Squares of 20 points, side by side.
    void writeSquares(const std::string& file, std::initializer_list<engine::Color> colors);
    void writePropertyList(const std::string& file, const std::string& members);

    // A callback that notes the word in `heard`.
    auto note(const std::string& word) {
        return [this, word](auto&&...) { heard.push_back(word); };
    }
    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    engine::Layer* layer = nullptr;
    std::vector<std::string> heard;
};

// Renderers round differently.
MATCHER_P(LooksLike, color, "looks like " + testing::PrintToString(color)) {
    return std::abs(arg.r - color.r) <= 3 && std::abs(arg.g - color.g) <= 3 && std::abs(arg.b - color.b) <= 3;
}

MATCHER_P2(IsAt, x, y, "") {
    return (arg - engine::Vec2{static_cast<float>(x), static_cast<float>(y)}).length() < 0.01F;
}
