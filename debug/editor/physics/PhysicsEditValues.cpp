/*
 * Copies settings between live Box2D bodies or fixtures and the plain structs the edit windows
 * work on. Each read function has an apply function that writes the same fields back, converting
 * on the way: angles are degrees in the structs and radians in Box2D, and filter fields are ints
 * cut to 16 bits. For bodies the order of the setters matters, because some of them change
 * velocity or sleep state as a side effect.
 */
#include "debug/editor/physics/PhysicsEditValues.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <cstdint>

namespace
{
constexpr float kRadiansToDegrees = 57.29578f;
constexpr float kDegreesToRadians = 0.017453292f;
} // namespace

BodyValues readBodyValues(const b2Body* body)
{
    BodyValues values;
    values.type = static_cast<int>(body->GetType());
    values.bullet = body->IsBullet();
    values.fixedRotation = body->IsFixedRotation();
    values.sleepingAllowed = body->IsSleepingAllowed();
    values.linearDamping = body->GetLinearDamping();
    values.angularDamping = body->GetAngularDamping();
    values.gravityScale = body->GetGravityScale();
    values.active = body->IsEnabled();
    values.positionX = body->GetPosition().x;
    values.positionY = body->GetPosition().y;
    // A quarter turn of 1.5708 radians reads as 90 degrees.
    values.angle = body->GetAngle() * kRadiansToDegrees;
    values.linearVelocityX = body->GetLinearVelocity().x;
    values.linearVelocityY = body->GetLinearVelocity().y;
    values.angularVelocity = body->GetAngularVelocity() * kRadiansToDegrees;
    values.awake = body->IsAwake();
    return values;
}

bool applyBodyValues(b2Body* body, const BodyValues& values)
{
    int type = values.type;
    // A type outside 0 to 2 becomes static: 7 is written as 0.
    if (type < b2_staticBody || type > b2_dynamicBody)
        type = b2_staticBody;
    // The type and fixed-rotation setters can clear velocities, so they run before the velocities
    // are written.
    body->SetType(static_cast<b2BodyType>(type));
    body->SetBullet(values.bullet);
    body->SetFixedRotation(values.fixedRotation);
    body->SetSleepingAllowed(values.sleepingAllowed);
    body->SetLinearDamping(values.linearDamping);
    body->SetAngularDamping(values.angularDamping);
    body->SetGravityScale(values.gravityScale);
    body->SetEnabled(values.active);
    body->SetTransform(b2Vec2(values.positionX, values.positionY), values.angle * kDegreesToRadians);
    body->SetLinearVelocity(b2Vec2(values.linearVelocityX, values.linearVelocityY));
    body->SetAngularVelocity(values.angularVelocity * kDegreesToRadians);
    // Comes last: a non-zero velocity wakes the body, so an earlier request to sleep would be
    // undone. Putting the body to sleep zeroes its velocities.
    body->SetAwake(values.awake);
    return true;
}

FixtureValues readFixtureValues(const b2Fixture* fixture)
{
    FixtureValues values;
    values.friction = fixture->GetFriction();
    values.restitution = fixture->GetRestitution();
    values.density = fixture->GetDensity();
    values.isSensor = fixture->IsSensor();
    const b2Filter& filter = fixture->GetFilterData();
    values.categoryBits = static_cast<int>(filter.categoryBits);
    values.maskBits = static_cast<int>(filter.maskBits);
    values.groupIndex = static_cast<int>(filter.groupIndex);
    return values;
}

bool applyFixtureValues(b2Fixture* fixture, const FixtureValues& values)
{
    fixture->SetFriction(values.friction);
    fixture->SetDensity(values.density);
    fixture->SetRestitution(values.restitution);
    fixture->SetSensor(values.isSensor);
    b2Filter filter;
    // Keeps the low 16 bits: 65537 becomes 1, and -1 becomes 65535, which is every bit set.
    filter.categoryBits = static_cast<uint16>(static_cast<uint32_t>(values.categoryBits) & 0xFFFFu);
    filter.maskBits = static_cast<uint16>(static_cast<uint32_t>(values.maskBits) & 0xFFFFu);
    // The same cut read as signed, so -1 stays -1 and 65535 also becomes -1.
    filter.groupIndex = static_cast<int16>(static_cast<uint16>(static_cast<uint32_t>(values.groupIndex) & 0xFFFFu));
    fixture->SetFilterData(filter);
    // SetDensity leaves the body's mass as it was until this call.
    fixture->GetBody()->ResetMassData();
    return true;
}
