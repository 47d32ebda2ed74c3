/*
 * Simulates particles from a recipe and draws them as tinted squares. An update moves the living,
 * drops the expired and only then emits, so a newborn starts at age zero and can take a place
 * freed in the same frame. Birthplaces are kept in the layer's coordinates; offsets pass through
 * the system's own transform when drawn.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>

#include "engine/resources/TextureCache.h"
#include "engine/scene/Layer.h"

namespace engine {
namespace {

// The odd multiplier gives systems different seeds until the 32-bit counter wraps; they depend
// only on the order of creation.
std::uint32_t nextSeed() {
    static std::uint32_t systems = 0;
    return ++systems * 2654435761U;
}

ParticleRecipe::Rgba channels(Color color) {
    const auto unit = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
    return {unit(color.r), unit(color.g), unit(color.b), unit(color.a)};
}

}  // namespace

ParticleSystem::ParticleSystem(const std::string& file) : recipe_(ParticleRecipe::load(file)), random_(nextSeed()) {
    // With no particles allowed the texture stays null, and draw() never reaches it because its
    // loop is empty.
    if (recipe_.maxParticles > 0) {
        texture_ = TextureCache::get().load(recipe_.texture);
        particles_.reserve(recipe_.maxParticles);
    }
    // After the ordinary updates, which may move the system.
    scheduleUpdate(1);
}

// draw() works the colours out from the recipe each time, so living particles change too.
void ParticleSystem::setColors(Color start, Color end) {
    recipe_.startColor = channels(start);
    recipe_.endColor = channels(end);
}

void ParticleSystem::update(float dt) {
    for (Particle& particle : particles_) {
        particle.age += dt;
        particle.velocity += recipe_.gravity * dt;
        particle.offset += particle.velocity * dt;
        particle.rotation += particle.spin * dt;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    if (isEmitting()) {
        emit(dt);
    } else if (particles_.empty() && removedWhenFinished_) {
        removeFromParent();
    }
}

Affine ParticleSystem::layerToScreen() const {
    const Node* layer = parent();
    while (layer && !dynamic_cast<const Layer*>(layer)) {
        layer = layer->parent();
    }
    return layer ? layer->toWorld() : Affine{};
}

// A negative duration never ends. A duration of 0 still gives one emission, as elapsed_ starts at
// 0 and grows only in emit().
bool ParticleSystem::isEmitting() const {
    return recipe_.duration < 0 || elapsed_ <= recipe_.duration;
}

void ParticleSystem::emit(float dt) {
    elapsed_ += dt;
    const auto room = static_cast<float>(recipe_.maxParticles - std::ssize(particles_));
    // Fractions carry over: at a rate of 30 and a dt of 0.05, 1.5 are due, one is born and 0.5
    // waits. The cap holds the count to maxParticles and stops a full system from saving up a
    // burst.
    due_ = std::min(due_ + recipe_.rate * dt, room);
    const Vec2 birthplace = layerToScreen().inverse().apply(worldPoint({}));
    while (due_ >= 1) {
        particles_.push_back(newParticle(birthplace));
        --due_;
    }
}

ParticleSystem::Particle ParticleSystem::newParticle(Vec2 birthplace) {
    const float angle = radians(vary(recipe_.angle));
    const bool spins = recipe_.spin.mean != 0 || recipe_.spin.variance != 0;
    // The fields draw on random_ in the order written, so moving one changes the pattern. The
    // floor under life keeps draw() from dividing by zero.
    return {.birthplace = birthplace,
            .offset = {vary({0, recipe_.spread.x}), vary({0, recipe_.spread.y})},
            .velocity = Vec2{std::cos(angle), std::sin(angle)} * vary(recipe_.speed),
            .life = std::max(vary(recipe_.life), 0.001F),
            .startSize = std::max(vary(recipe_.startSize), 0.0F),
            .endSize = std::max(vary(recipe_.endSize), 0.0F),
            .rotation = spins ? vary({0, 180}) : 0,
            .spin = vary(recipe_.spin)};
}

float ParticleSystem::vary(ParticleRecipe::Range range) {
    // The low bits of such a generator are the least random, so the top 24 are used, which a float
    // holds exactly. A unit of 0.75 with mean 10 and variance 2 gives 11.
    random_ = random_ * 1664525U + 1013904223U;
    const float unit = static_cast<float>(random_ >> 8U) / (1U << 24U);
    return range.mean + range.variance * (2 * unit - 1);
}

Color ParticleSystem::colorAt(float progress) const {
    const auto channel = [&](std::size_t i) {
        return static_cast<std::uint8_t>(
            std::clamp(lerp(recipe_.startColor[i], recipe_.endColor[i], progress), 0.0F, 1.0F) * 255);
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void ParticleSystem::draw(DrawList& list, const Affine& toScreen) {
    const Affine fromLayer = layerToScreen();
    for (const Particle& particle : particles_) {
        const float progress = particle.age / particle.life;
        const float side = lerp(particle.startSize, particle.endSize, progress);
        const float cosine = std::cos(radians(particle.rotation));
        const float sine = std::sin(radians(particle.rotation));
        const Vec2 birthplace = fromLayer.apply(particle.birthplace);
        // Scale and rotation come from the system as it is now, but the origin from the
        // birthplace: turning the system swings its living particles, moving it leaves them
        // behind.
        const Affine fromBirthplace{toScreen.a, toScreen.b, toScreen.c, toScreen.d, birthplace.x, birthplace.y};
        const Affine placed{cosine, -sine, sine, cosine, particle.offset.x, particle.offset.y};
        const Size source = texture_->size();
        list.addPicture(fromBirthplace * placed, {-side / 2, -side / 2, side, side}, *texture_,
                        {0, 0, source.width, source.height}, colorAt(progress), recipe_.blend);
    }
}

}  // namespace engine
