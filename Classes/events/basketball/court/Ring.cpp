/*
 * Builds the board and rim as one guided body, moves it along its rail and judges shots against
 * it. The shapes are placed relative to the foot of the board, so a single change of position
 * carries them all. Every move also records the place before it, and the goal test uses both
 * places to cover the path of the rim. The pictures are tied to the body and catch up when
 * followBody is called.
 */
#include "events/basketball/court/Ring.h"

#include <algorithm>
#include <array>

#include "engine/actions/Actions.h"
#include "events/basketball/BS2GameInformation.h"
#include "events/basketball/court/CourtLayout.h"
#include "events/basketball/physics/Geometry.h"
#include "foundation/animation/SceneUtil.h"

using namespace engine;

namespace {

using Tuning = BS2GameInformation;

constexpr Sheet kSwish{.file = "goalfront.png", .columns = 6, .frames = 6, .size = {42, 40}, .delay = 0.07F};

// The ring's position is the foot of the board. It starts at the top of its ride.
constexpr Vec2 kRestPlace{57, 250};
constexpr float kLowest = 130;

// From the foot of the board.
constexpr Vec2 kBoardTop{0, Tuning::BACKBOARD_LEN};
constexpr Vec2 kBracketEnd{Tuning::GROUND_LEN - 2, -3};
constexpr Vec2 kPostEnd{kBracketEnd.x, -10};
// The back of the rim lies 3 lower than the front, so the opening is slightly tilted, and isGoal
// takes its downward direction from that tilt.
constexpr Vec2 kBackRim{Tuning::GROUND_LEN, -3};
constexpr Vec2 kFrontRim{Tuning::GROUND_LEN + Tuning::RING_SIZE, 0};
constexpr Vec2 kNetAnchor{(kBackRim.x + kFrontRim.x) / 2, 0};

float degreesOf(Vec2 direction) {
    return std::atan2(direction.y, direction.x) * Geometry::kDegreesPerRadian;
}

}  // namespace

Ring::Ring(Node& screen, PhysicsSpace& space)
    : body_(PhysicsBody::Mount::Guided, kRestPlace),
      lastPos_(kRestPlace),
      net_(screen.addChild(create<Sprite>(SceneUtil::framesOf(kSwish).front()), court::kForegroundZ)),
      tipGuide_(create<Sprite>("tipguide.png")) {
    // The shapes must exist before the body joins the space, which takes in only those it finds
    // then.
    init();
    attachMe(space);

    screen.addChild(create<Sprite>("goal_move.png"), {0, 200}, court::kRailZ)->setAnchor({0, 0.5F});
    auto* board = screen.addChild(create<Sprite>("goalback.png"), court::kBoardZ);
    board->addChild(tipGuide_, {108, 131}, 2)->setOpacity(0);
    net_->setAnchor({0.5F, 1});
    sprites_.add(board, ChipSprites::Follow::Position);
    sprites_.add(net_, ChipSprites::Follow::Position, kNetAnchor);
}

void Ring::init() {
    using enum CollisionType;
    constexpr float kRadius = 1;
    constexpr float kHard = Tuning::POST_E;
    // The back of the rim deadens a ball, so that it tends to drop in.
    constexpr float kSoft = Tuning::POST_E / 3;
    constexpr float kBoardElasticity = 0.75F;

    body_.addSegment({}, kBoardTop, kRadius, {Board, kBoardElasticity, Tuning::POST_U});
    // The bracket counts as board, so touching it sounds and scores a rim hit like the board
    // itself. The post below is Plain: solid, but without a report to the court.
    body_.addSegment({}, kBracketEnd, kRadius, {Board, kSoft, Tuning::POST_U});
    body_.addCircle(kBackRim, kRadius, {Rim, kSoft, Tuning::POST_U});
    body_.addCircle(kFrontRim, kRadius, {Rim, kHard, Tuning::POST_U});
    // The court's rule refuses contacts with this type, so a ball passes through the middle of the
    // rim.
    body_.addCircle(kNetAnchor, kRadius, {Intangible, kHard, Tuning::POST_U});
    body_.addSegment(kBracketEnd, kPostEnd, kRadius, {Plain, kHard, Tuning::POST_U});
}

bool Ring::isGoal(Vec2 from, Vec2 to) const {
    // All that the rim swept in its latest move, so that it cannot skip over a ball.
    const Vec2 place = body_.position();
    // The corners go round in order, present edge first. While the ring stands still the shape is
    // flat, and only the crossing of its edges can tell.
    const std::array mouth{place + kBackRim, place + kFrontRim, lastPos_ + kFrontRim, lastPos_ + kBackRim};
    // A rim tilted by 5 degrees gives -85. A ball falling straight, at -90, is 5 off and counts;
    // one rising at 90 is 175 off and does not.
    const float downwards = degreesOf(kFrontRim - kBackRim) - 90;
    return Geometry::lineInPolygon(from, to, mouth) && std::abs(degreesOf(to - from) - downwards) < 90;
}

Vec2 Ring::getTipInShot(float seconds, Vec2 from) const {
    const Vec2 target = body_.position() + kBackRim + Vec2{Tuning::RING_SIZE / 2, 0};
    // Gravity's pull over the flight is added to the climb. For 0.5 seconds it is 800 / 2 * 0.25 =
    // 100, so a rim 50 higher needs (50 + 100) / 0.5 = 300 upwards. The time must not be zero.
    const float drop = PhysicsSpace::kGravity / 2 * seconds * seconds;
    return (target - from + Vec2{0, drop}) / seconds;
}

void Ring::movingPostProc(int phaseGoals) {
    // In court units for each call: 0.2 without a goal, 0.45 after five, and 0.7 from the tenth
    // on.
    const float speed = std::min(0.05F * static_cast<float>(phaseGoals) + 0.2F, 0.7F);
    const float y = body_.position().y + speed * ringDirection_;
    moveTo(y);
    if (y < kLowest) {
        moveTo(kLowest);
        ringDirection_ = 1;
    } else if (y > kRestPlace.y) {
        moveTo(kRestPlace.y);
        ringDirection_ = -1;
    }
}

void Ring::moveTo(float y) {
    lastPos_ = body_.position();
    body_.setPosition({kRestPlace.x, y});
}

void Ring::goalInEffect() {
    // It ends on the net at rest, even when it starts in the middle of another swish.
    Animation swish{SceneUtil::framesOf(kSwish), kSwish.delay};
    swish.frames.push_back(swish.frames.front());
    net_->stopAllActions();
    net_->run(act::animate(std::move(swish)));
}
