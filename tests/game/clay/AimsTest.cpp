/*
 * Puts dishes and birds at chosen places and checks which one each of the two aims follows. A
 * target's y is its index in the list, so the y of an aim names its choice, while its x stays at
 * 190 or 290.
 */
#include "events/clay/Aims.h"
#include "events/clay/Dish.h"
#include "events/clay/NotDish.h"
#include "game/clay/ClayTest.h"

using namespace engine;

namespace {

using ClayAims = ClayTest;

TEST_F(ClayAims, FollowTheNearestTargetOfTheirZoneOrElseTheOldest) {
    enum Kind { kDishLeftwards, kDishRightwards, kBirdLeftwards, kBirdRightwards };
    struct Case {
        const char* what;
        std::vector<std::pair<Kind, float>> targets;  // With their x. An older one is out of sight.
        BothSides<float> chosen;                      // From 1; 0 is the older one.
    };
    // A target belongs first to the aim it reaches first, the right one when it flies leftwards.
    // At 262.5 it is 27.5 past that aim's 290 and still counts there; at 262 a dish goes over to
    // the left aim, but a bird would go to neither.
    const std::vector<Case> cases{
        {"the nearer wins", {{kDishLeftwards, 400}, {kDishRightwards, 250}}, {0, 2}},
        {"a tie keeps the older", {{kDishLeftwards, 300}, {kDishLeftwards, 280}}, {0, 1}},
        {"not yet on the screen", {{kDishLeftwards, 481}, {kDishRightwards, 0}}, {0, 0}},
        {"on the first aim's far edge", {{kDishLeftwards, 262.5F}, {kDishRightwards, 217.5F}}, {2, 1}},
        {"handed on", {{kDishLeftwards, 262}, {kDishRightwards, 218}}, {1, 2}},
        {"past both", {{kDishLeftwards, 162}, {kDishRightwards, 318}}, {0, 0}},
        {"birds draw the first aim", {{kBirdLeftwards, 300}, {kBirdRightwards, 100}}, {2, 1}},
        {"birds are not handed on", {{kBirdLeftwards, 200}, {kBirdRightwards, 280}}, {0, 0}},
    };
    enterRound(gamecode::kClay);
    auto& scene = *screen::find<AngryGameScene>();
    Aims aims(*create<Node>(), 1);
    for (const Case& c : cases) {
        std::vector<Bird*> targets;
        const auto add = [&](Kind kind, float x) {
            // Relies on the birds coming after the dishes in Kind.
            Bird* target = kind >= kBirdLeftwards ? static_cast<Bird*>(create<NotDish>(scene, 1)) : create<Dish>(1);
            target->initFlying(kind == kDishRightwards || kind == kBirdRightwards, false);
            target->setPosition({x, static_cast<float>(targets.size())});
            targets.push_back(target);
        };
        // Index 0 lies outside both zones, and is what an aim falls back on.
        add(kDishLeftwards, 5);
        for (const auto& [kind, x] : c.targets) {
            add(kind, x);
        }
        aims.traceTarget(targets);
        EXPECT_EQ(aims.position(Side::Left), (Vec2{190, c.chosen.left})) << c.what;
        EXPECT_EQ(aims.position(Side::Right), (Vec2{290, c.chosen.right})) << c.what;
    }
}

}  // namespace
