#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/resources/ParticleRecipe.h"
#include "engine/scene/Node.h"

namespace engine {

// Emits particles from its position. They stay behind where they were born on its layer, so a moving system leaves a
// trail, and the trail moves with the view.
class ParticleSystem final : public Node {
public:
    explicit ParticleSystem(const std::string& file);

    void setColors(Color start, Color end);
    // Leaves its parent when the emission is over and the last particle has died.
    void setRemovedWhenFinished(bool removed) { removedWhenFinished_ = removed; }

    std::size_t particleCount() const { return particles_.size(); }

private:
    struct Particle {
        Vec2 birthplace;  // On the layer.
        Vec2 offset;      // From there, in the system's own scale.
        Vec2 velocity;
        float age = 0;
        float life = 0;
        float startSize = 0;
        float endSize = 0;
        float rotation = 0;
        float spin = 0;
    };

    void update(float dt) override;
    void draw(DrawList& list, const Affine& toScreen) override;
    Affine layerToScreen() const;
    bool isEmitting() const;
    void emit(float dt);
    Particle newParticle(Vec2 birthplace);
    float vary(ParticleRecipe::Range range);
    Color colorAt(float progress) const;

    ParticleRecipe recipe_;
    Ref<Texture> texture_;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    float due_ = 0;
    // A generator of its own: decoration must not disturb the game's random draws.
    std::uint32_t random_;
    bool removedWhenFinished_ = false;
};

}  // namespace engine
