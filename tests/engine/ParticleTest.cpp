/*
 * Checks particle systems made from small recipe files. The fixture writes a recipe from pairs of
 * keys and numbers and adds its system to the layer; the tests then run frames and look at pixels
 * or at the number of particles.
 */
#include "engine/Stage.h"
#include "engine/scene/ParticleSystem.h"

using namespace engine;

namespace {

class Particles : public Stage {
public:
    ParticleSystem* emitter(std::initializer_list<std::pair<std::string, std::string>> numbers,
                            const std::string& more = "") {
        std::string members = "<key>texture</key><string>red.png</string>" + more;
        for (const auto& [key, value] : numbers) {
            members += "<key>" + key + "</key><real>" + value + "</real>";
        }
        writePropertyList("sparks.plist", members);
        return layer->addChild(create<ParticleSystem>("sparks.plist"), {100, 100});
    }
};

TEST_F(Particles, FlyFromWhereTheyWereBornAndAddTheirLight) {
    layer->addChild(create<ColorLayer>(kBlue));
    ParticleSystem* system =
        emitter({{"maxParticles", "1"}, {"rate", "100"}, {"life", "2"}, {"speed", "50"}, {"gravityX", "40"}},
                "<key>additive</key><true/>");
    step();
    // The one particle is already born at (100, 100) and must not follow. After a second, gravity
    // has taken it 40 / 2 = 20 to the right and its speed 50 up. Red added to blue shows as
    // magenta.
    system->setPosition({300, 200});
    wait(1);
    EXPECT_THAT(pixelAt({120, 150}), LooksLike(Color{255, 0, 255}));
    EXPECT_THAT(pixelAt({126, 150}), LooksLike(kBlue));

    layer->setPosition({0, -50});
    step();
    EXPECT_THAT(pixelAt({121, 101}), LooksLike(Color{255, 0, 255})) << "the trail moves with its layer";
}

TEST_F(Particles, KeepTheirRateThenLeaveWithoutTouchingTheGamesRandomDraws) {
    srand48(1);
    const long firstDraw = lrand48();
    // Seeded again, the generator must give the same first draw at the end, although the varied
    // angles need random numbers.
    srand48(1);
    ParticleSystem* system = emitter({{"duration", "1"}, {"rate", "10"}, {"life", "2"}, {"angleVariance", "90"}});
    system->setRemovedWhenFinished(true);
    wait(1.5F);
    EXPECT_EQ(system->particleCount(), 10U);
    // The last particle is born within the first second and lives two, so by 3.1 seconds the
    // system has removed itself.
    wait(1.6F);
    EXPECT_TRUE(layer->children().empty());
    EXPECT_EQ(lrand48(), firstDraw);
}

TEST_F(Particles, StayBoundedUnderAnAbsurdRecipe) {
    const ParticleSystem* system =
        emitter({{"maxParticles", "1e30"}, {"rate", "inf"}, {"life", "nan"}, {"speed", "1e300"}, {"startSize", "-4"}});
    step(3);
    // The count is capped, whatever maximum and rate the file asks for.
    EXPECT_EQ(system->particleCount(), 2000U);
}

}  // namespace
