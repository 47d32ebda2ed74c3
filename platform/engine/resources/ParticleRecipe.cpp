/*
 * Turns a property list into a recipe, with a default for what the file leaves out, and keeps the
 * result by file name. Some defaults come from other values, so life, start size, start colour and
 * the particle limit are worked out before the rest.
 */
#include "engine/resources/ParticleRecipe.h"

#include <algorithm>
#include <map>

#include "engine/core/Immortal.h"
#include "engine/resources/Assets.h"
#include "engine/resources/PropertyList.h"

namespace engine {
namespace {

constexpr float kMostParticles = 2000;

// Channels that the file lacks keep those of `color`: [0.5, 0] over {1, 1, 1, 1} gives {0.5, 0, 1,
// 1}. Extra ones are ignored.
ParticleRecipe::Rgba colorOf(const JsonBox::Value& value, ParticleRecipe::Rgba color) {
    const JsonBox::Array& channels = value.getArray();
    for (std::size_t i = 0; i < std::min(channels.size(), color.size()); ++i) {
        color[i] = numberOf(channels[i]);
    }
    return color;
}

ParticleRecipe read(const std::string& file) {
    const JsonBox::Value list = readPropertyList(file);
    if (list["texture"].getString().empty()) {
        // readPropertyList has already logged a null list.
        if (!list.isNull()) {
            reportBrokenAsset(file);
        }
        return {};
    }
    const auto range = [&](const std::string& key, float fallback) {
        return ParticleRecipe::Range{numberOf(list[key], fallback), numberOf(list[key + "Variance"])};
    };
    const float most = std::clamp(numberOf(list["maxParticles"], 30), 0.0F, kMostParticles);
    const ParticleRecipe::Range life = range("life", 1);
    const ParticleRecipe::Range startSize = range("startSize", 8);
    const ParticleRecipe::Rgba startColor = colorOf(list["startColor"], {1, 1, 1, 1});
    // Without a rate, emission is just fast enough to fill the limit: 30 particles that live 2
    // seconds give 15 per second. A mean life of 0 gives a rate of 0 and no division. End size and
    // colour default to the start ones, so the particle does not change.
    return {.texture = list["texture"].getString(),
            .maxParticles = static_cast<int>(most),
            .duration = numberOf(list["duration"], -1),
            .rate = numberOf(list["rate"], life.mean > 0 ? most / life.mean : 0),
            .blend = list["additive"].getBoolean() ? Blend::Additive : Blend::Normal,
            .life = life,
            .angle = range("angle", 90),
            .speed = range("speed", 0),
            .startSize = startSize,
            .endSize = range("endSize", startSize.mean),
            .spin = range("spin", 0),
            .gravity = {numberOf(list["gravityX"]), numberOf(list["gravityY"])},
            .spread = {numberOf(list["spreadX"]), numberOf(list["spreadY"])},
            .startColor = startColor,
            .endColor = colorOf(list["endColor"], startColor)};
}

}  // namespace

const ParticleRecipe& ParticleRecipe::load(const std::string& file) {
    static Immortal<std::map<std::string, ParticleRecipe>> recipes;
    if (!recipes->contains(file)) {
        // The check above is needed because the argument here would read the file even for a known
        // name.
        recipes->emplace(file, read(file));
    }
    return recipes->at(file);
}

}  // namespace engine
