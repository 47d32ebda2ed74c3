/*
 * Wraps a Chipmunk body and its shapes, converting between the engine's float vectors and
 * Chipmunk's. Every constructor ends in the private one, which takes ownership and places the
 * body. Shapes are added next, and only then should the body be given to a PhysicsSpace, which
 * enters the shapes present at that moment.
 */
#include "events/basketball/physics/PhysicsBody.h"

#include <chipmunk/chipmunk.h>

using namespace engine;

namespace {

cpVect toPhysics(Vec2 vector) {
    return cpv(vector.x, vector.y);
}

Vec2 fromPhysics(cpVect vector) {
    return {static_cast<float>(vector.x), static_cast<float>(vector.y)};
}

}  // namespace

void PhysicsBody::Free::operator()(cpBody* body) const {
    // A body that was never added has no space, and is merely freed. Shapes are declared after the
    // body in the class, so they go first and never outlive the body they hang on.
    if (cpSpace* space = cpBodyGetSpace(body)) {
        cpSpaceRemoveBody(space, body);
    }
    cpBodyFree(body);
}

void PhysicsBody::Free::operator()(cpShape* shape) const {
    if (cpSpace* space = cpShapeGetSpace(shape)) {
        cpSpaceRemoveShape(space, shape);
    }
    cpShapeFree(shape);
}

PhysicsBody::PhysicsBody(Mount mount, Vec2 position)
    : PhysicsBody(mount == Mount::Fixed ? cpBodyNewStatic() : cpBodyNewKinematic(), position) {}

PhysicsBody::PhysicsBody(float mass, float moment, Vec2 position) : PhysicsBody(cpBodyNew(mass, moment), position) {}

PhysicsBody::PhysicsBody(cpBody* body, Vec2 position) : body_(body) {
    // Contacts find their way back to the wrapper through this pointer, so the object must stay at
    // its address; hence it cannot be copied.
    cpBodySetUserData(body, this);
    setPosition(position);
}

void PhysicsBody::addCircle(Vec2 centre, float radius, const Surface& surface) {
    adopt(cpCircleShapeNew(body_.get(), radius, toPhysics(centre)), surface);
}

void PhysicsBody::addSegment(Vec2 from, Vec2 to, float radius, const Surface& surface) {
    adopt(cpSegmentShapeNew(body_.get(), toPhysics(from), toPhysics(to), radius), surface);
}

void PhysicsBody::adopt(cpShape* shape, const Surface& surface) {
    // Owned before anything else is set, so the shape is freed with the body.
    shapes_.emplace_back(shape);
    cpShapeSetCollisionType(shape, static_cast<cpCollisionType>(surface.type));
    cpShapeSetElasticity(shape, surface.elasticity);
    cpShapeSetFriction(shape, surface.friction);
}

Vec2 PhysicsBody::position() const {
    return fromPhysics(cpBodyGetPosition(body_.get()));
}

void PhysicsBody::setPosition(Vec2 position) {
    cpBodySetPosition(body_.get(), toPhysics(position));
}

Vec2 PhysicsBody::velocity() const {
    return fromPhysics(cpBodyGetVelocity(body_.get()));
}

void PhysicsBody::setVelocity(Vec2 velocity) {
    cpBodySetVelocity(body_.get(), toPhysics(velocity));
}

float PhysicsBody::angle() const {
    return static_cast<float>(cpBodyGetAngle(body_.get()));
}

void PhysicsBody::setAngularVelocity(float radiansPerSecond) {
    cpBodySetAngularVelocity(body_.get(), radiansPerSecond);
}
