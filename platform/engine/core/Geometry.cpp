/*
 * Works out overlaps, mapped bounds and inverse maps, and turns degrees into radians.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <numbers>

namespace engine {

Rect Rect::overlap(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // Ranges 0 to 2 and 5 to 6 give 2 - 5 = -3, which becomes a width of 0.
    return {left, bottom, std::max(std::min(x + width, other.x + other.width) - left, 0.0F),
            std::max(std::min(y + height, other.y + other.height) - bottom, 0.0F)};
}

Rect Affine::apply(const Rect& rect) const {
    const Vec2 corner = apply(Vec2{rect.x, rect.y});
    const Vec2 across{a * rect.width, b * rect.width};
    const Vec2 up{c * rect.height, d * rect.height};
    // Negative parts of the edges move the corner: a 4 by 2 rectangle at the origin, turned 90
    // degrees, starts at x = -2 and is 2 by 4.
    return {corner.x + std::min(across.x, 0.0F) + std::min(up.x, 0.0F),
            corner.y + std::min(across.y, 0.0F) + std::min(up.y, 0.0F), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Affine Affine::inverse() const {
    // The determinant must not be zero.
    const float k = 1 / (a * d - b * c);
    return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

}  // namespace engine
