/*
 * Moves a target along a parabola that is fixed once, at launch. initABC() scales the speed, draws
 * the height of the vertex and solves for the three coefficients; from then on setNextPath()
 * advances x alone and reads y off the curve. isFinished() stops the movement and tells the owner
 * when to remove the target.
 */
#include "events/clay/Bird.h"

#include <algorithm>

#include "events/round/Dice.h"
#include "foundation/animation/AdvanceSprite.h"
#include "foundation/animation/SceneUtil.h"
#include "shell/common/Layout.h"

using namespace engine;

namespace {

struct Course {
    Vec2 start;
    float vertexX;
    int highestVertex;
    int vertexSpread;  // The vertex lies less than this below the highest.
    float speedFactor;
    float topSpeed;
};

constexpr Course kLeftwards{
    .start = {550, 100}, .vertexX = 50, .highestVertex = 300, .vertexSpread = 200, .speedFactor = 1, .topSpeed = 230};
constexpr Course kRightwards{.start = {-120, 100},
                             .vertexX = 430,
                             .highestVertex = 270,
                             .vertexSpread = 150,
                             .speedFactor = 1.4F,
                             .topSpeed = 250};
constexpr int kFramesPerSecond = 15;

}  // namespace

// Call it once per target, as it scales speed_ in place. The curve is the one through the start
// whose vertex is the drawn point, so the two must differ in x. Leftwards with the vertex at (50,
// 300), a is -200 / 250000 = -0.0008, b is 0.08 and c is 298, which gives 100 at x = 550.
void Bird::initABC(bool rightwards) {
    const Course& course = rightwards ? kRightwards : kLeftwards;
    rightwards_ = rightwards;
    // From a pace of 194, rightwards would make 271.6 and is held at 250.
    speed_ = std::min(speed_ * course.speedFactor, course.topSpeed);

    const Vec2 start = course.start;
    const Vec2 vertex{course.vertexX, static_cast<float>(course.highestVertex - drawBelow(course.vertexSpread))};
    const float squaredRun = (start.x - vertex.x) * (start.x - vertex.x);
    a_ = (start.y - vertex.y) / squaredRun;
    b_ = -2 * a_ * vertex.x;
    c_ =
        (start.y * vertex.x * vertex.x + vertex.y * start.x * start.x - 2 * vertex.y * start.x * vertex.x) / squaredRun;
    setPosition(start);
}

Sprite* Bird::createAnimation(const Sheet& sheet) {
    auto* picture = addChild(create<AdvanceSprite>(), 1);
    picture->addFrames(SceneUtil::framesOf(sheet));
    picture->startAnimation(0, sheet.frames - 1, AdvanceSprite::kEndless, {}, kFramesPerSecond);
    return picture;
}

void Bird::setNextPath(float dt) {
    if (!isFinished()) {
        const float x = position().x + (rightwards_ ? speed_ : -speed_) * dt;
        setPosition({x, x * (x * a_) + x * b_ + c_});
    }
}

// A target waiting at its start lies beyond the opposite edge, so it does not count as finished
// before it has flown.
bool Bird::isFinished() const {
    return rightwards_ ? position().x > kScreenSize.width : position().x < 0;
}
