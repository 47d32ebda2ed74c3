#include "events/basketball/Tracer.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "events/basketball/court/BallBase.h"
#include "events/basketball/court/CourtLayout.h"
#include "foundation/animation/SceneUtil.h"

using namespace engine;

namespace {

constexpr const char* kDot = "tracer.png";
constexpr Sheet kMarker{.file = "tracer_item.png", .columns = 6, .frames = 6, .size = {12, 12}, .delay = 0.07F};

// All in seconds. A dot counts for a little more than the whole steps of the physics that lie between two of them.
constexpr float kDotTime = 0.05F;
constexpr float kLeastReach = 0.2F;
constexpr float kLongGuideExtra = 0.17F;
constexpr float kPastApex = 0.11F;

// Of the flight up and down to the same height again.
constexpr float kShareOfFlight = 0.65F;

void passVirtualSpace(PhysicsSpace& space, float seconds) {
    for (int step = 0; step < static_cast<int>(seconds / PhysicsSpace::kStepTime); ++step) {
        space.step();
    }
}

}  // namespace

Tracer::Tracer(Node& screen, bool longGuide)
    : screen_(screen),
      longGuide_(longGuide),
      markers_(screen.addChild(create<SpriteBatch>(kMarker.file), court::kMarkerZ)) {
    for (Sprite*& dot : dots_) {
        dot = screen.addChild(create<Sprite>(kDot), court::kForegroundZ);
    }
    hideDots();
}

float Tracer::reachOutsideFever(float gauge) {
    return kLeastReach + 0.2F * gauge / 100;
}

float Tracer::reachInFever(int combo) {
    return kLeastReach + std::max(0.2F - 0.02F * static_cast<float>(combo), 0.0F);
}

float Tracer::lengthOf(float upwardSpeed, float reach) const {
    const float riseTime = upwardSpeed / PhysicsSpace::kGravity;
    const float length = reach + kShareOfFlight * 2 * riseTime;
    return longGuide_ ? length : std::max(length, riseTime + kPastApex);
}

void Tracer::showTracer(Vec2 from, Vec2 velocity, float reach) {
    hideDots();
    markers_->removeAllChildren();

    // The same physics moves a stand-in through an empty space, so the dots lie on the very path.
    PhysicsSpace virtualSpace;
    PhysicsBody standIn(BallBase::kMass, BallBase::kMoment, from);
    virtualSpace.add(standIn);
    standIn.setVelocity(velocity);

    const float length = lengthOf(velocity.y, reach);
    const float end = length + (longGuide_ ? kLongGuideExtra : 0);
    auto dot = dots_.begin();
    float time = 0;
    do {
        passVirtualSpace(virtualSpace, kDotTime);
        if (time > length) {
            addMarker(standIn.position());
        } else if (dot != dots_.end()) {
            (*dot)->setPosition(standIn.position());
            (*dot++)->setVisible(true);
        }
        time += kDotTime;
    } while (time <= end);
}

void Tracer::hideTracer() {
    float delay = 0;
    const auto fadeInTurn = [&delay](Node& node) {
        node.run(act::sequence(act::delay(delay), act::fadeOut(0.3F), deleteSprite()));
        delay += 0.03F;
    };
    // Copies fade, so that the dots are free for the next aim at once.
    for (const Sprite* dot : dots_) {
        if (dot->isVisible()) {
            fadeInTurn(*screen_.addChild(create<Sprite>(kDot), dot->position(), court::kForegroundZ));
        }
    }
    hideDots();
    for (const Ref<Node>& marker : markers_->children()) {
        fadeInTurn(*marker);
    }
}

void Tracer::hideDots() {
    for (Sprite* dot : dots_) {
        dot->setVisible(false);
    }
}

void Tracer::addMarker(Vec2 place) {
    auto [twinkle, marker] = SceneUtil::playAnimation(*markers_, kMarker, /*loop=*/true);
    marker->setPosition(place);
    marker->run(std::move(twinkle));
}
