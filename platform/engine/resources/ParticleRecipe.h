#pragma once

#include <array>
#include <string>

#include "engine/graphics/DrawList.h"

namespace engine {

// How a particle system behaves, as a property list with these names gives it. Lengths are in points.
struct ParticleRecipe {
    // Each particle draws its own value within mean ± variance; the file has "name" and "nameVariance".
    struct Range {
        float mean = 0;
        float variance = 0;
    };
    using Rgba = std::array<float, 4>;

    // Read once and kept. A missing or broken file is logged and gives a recipe with no particles.
    static const ParticleRecipe& load(const std::string& file);

    std::string texture;
    int maxParticles = 0;
    float duration = 0;  // Seconds of emission; negative is for ever.
    float rate = 0;      // Particles per second.
    Blend blend = Blend::Normal;
    Range life;
    Range angle;  // Degrees anticlockwise from the right.
    Range speed;
    Range startSize;
    Range endSize;
    Range spin;  // Degrees per second.
    Vec2 gravity;
    Vec2 spread;
    Rgba startColor{};
    Rgba endColor{};
};

}  // namespace engine
