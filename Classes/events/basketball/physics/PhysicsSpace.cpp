/*
 * Owns a Chipmunk space and passes the contacts of balls to a single rule. Chipmunk calls
 * beginContact, which turns the two shapes into their PhysicsBody owners and hands back the rule's
 * answer.
 */
#include "events/basketball/physics/PhysicsSpace.h"

#include <cstdio>
#include <mutex>

#include <chipmunk/chipmunk.h>
#include <fcntl.h>
#include <unistd.h>

#include "events/basketball/physics/PhysicsBody.h"

namespace {

// Chipmunk greets the standard output when it makes its first space, and has no switch for that.
void swallowBanner() {
    // Earlier text must leave the buffer before the output is diverted, and the greeting must
    // leave it before the output is restored.
    std::fflush(stdout);
    const int output = dup(STDOUT_FILENO);
    if (output < 0) {
        return;
    }
    if (const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
        dup2(nowhere, STDOUT_FILENO);
        close(nowhere);
    }
    cpSpaceFree(cpSpaceNew());
    std::fflush(stdout);
    dup2(output, STDOUT_FILENO);
    close(output);
}

cpSpace* newSpace() {
    static std::once_flag greeted;
    std::call_once(greeted, swallowBanner);
    return cpSpaceNew();
}

const PhysicsBody& ownerOf(const cpShape* shape) {
    return *static_cast<const PhysicsBody*>(cpBodyGetUserData(cpShapeGetBody(shape)));
}

cpBool beginContact(cpArbiter* arbiter, cpSpace* /*space*/, cpDataPointer rule) {
    // The shapes come in the order of the handler's types, so the ball is first because
    // setContactRule names Ball first.
    CP_ARBITER_GET_SHAPES(arbiter, ball, other);
    const auto otherType = static_cast<CollisionType>(cpShapeGetCollisionType(other));
    return (*static_cast<PhysicsSpace::ContactRule*>(rule))(ownerOf(ball), ownerOf(other), otherType);
}

}  // namespace

PhysicsSpace::PhysicsSpace() : space_(newSpace(), cpSpaceFree) {
    cpSpaceSetGravity(space_.get(), cpv(0, -kGravity));
}

void PhysicsSpace::setContactRule(ContactRule rule) {
    using enum CollisionType;
    contactRule_ = std::move(rule);
    // Plain is left out, so a ball meets such shapes by Chipmunk's default: they collide and the
    // rule hears nothing.
    for (const CollisionType other : {Intangible, Ball, Board, Rim, Floor, Coin}) {
        cpCollisionHandler* handler = cpSpaceAddCollisionHandler(space_.get(), static_cast<cpCollisionType>(Ball),
                                                                 static_cast<cpCollisionType>(other));
        handler->beginFunc = beginContact;
        // Points at the member, not at a copy, so the space must stay where it is while the
        // handlers exist.
        handler->userData = &contactRule_;
    }
}

void PhysicsSpace::add(PhysicsBody& body) {
    cpSpaceAddBody(space_.get(), body.body_.get());
    for (const auto& shape : body.shapes_) {
        cpSpaceAddShape(space_.get(), shape.get());
    }
}

void PhysicsSpace::step() {
    cpSpaceStep(space_.get(), kStepTime);
}
