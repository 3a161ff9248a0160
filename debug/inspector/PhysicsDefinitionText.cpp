/*
 * Turns live Box2D bodies, fixtures and joints into text laid out like definition code. Each
 * function reads the getters and passes the values to one shared printf-style helper; the joint
 * function first picks the layout from the joint's type. Nothing is stored or changed, so each
 * call shows the state at that moment. The pointers passed in must not be null.
 */
#include "debug/inspector/PhysicsDefinitionText.h"

#include "content/format/LegacyJointValues.h"

#include <box2d/b2_body.h>
#include <box2d/b2_distance_joint.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_prismatic_joint.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_weld_joint.h>

#include <cstdio>

namespace
{
constexpr float kRadiansToDegrees = 57.29578f;

// Formats into a fixed buffer; snprintf cuts longer text at 1023 characters and still terminates
// it. Number, order and types of the arguments must match the pattern: an int for each %d and a
// double for each %f, which is why callers cast, write flags as 1 or 0 and wrap reals in d().
template <typename... Args>
std::string format(const char* pattern, Args... args)
{
    char text[1024];
    std::snprintf(text, sizeof(text), pattern, args...);
    return text;
}

// Widens a real for %f; every float has an exact double, so no digits are lost.
double d(float value)
{
    return static_cast<double>(value);
}
} // namespace

std::string bodyDefinitionText(const b2Body* body)
{
    // The arguments follow the placeholders one by one, so a new line in the pattern needs its
    // value at the same place in the list. The type prints as its enum number, 2 for a dynamic
    // body. An angle of 0.5 radians becomes 0.5 * 57.29578 and prints as 28.648. The active line
    // carries IsEnabled().
    return format("b2BodyDef bd;\nbd.type = b2BodyType(%d);\nbd.position.Set(%.3f, %.3f);\nbd.angle = %.3f;\n"
                  "bd.linearVelocity.Set(%.3f, %.3f);\nbd.angularVelocity = %.3f;\nbd.linearDamping = %.3f;\n"
                  "bd.angularDamping = %.3f;\nbd.allowSleep = bool(%d);\nbd.awake = bool(%d);\n"
                  "bd.fixedRotation = bool(%d);\nbd.bullet = bool(%d);\nbd.active = bool(%d);\nbd.gravityScale = %.3f;",
                  static_cast<int>(body->GetType()), d(body->GetPosition().x), d(body->GetPosition().y),
                  d(body->GetAngle() * kRadiansToDegrees), d(body->GetLinearVelocity().x),
                  d(body->GetLinearVelocity().y), d(body->GetAngularVelocity()), d(body->GetLinearDamping()),
                  d(body->GetAngularDamping()), body->IsSleepingAllowed() ? 1 : 0, body->IsAwake() ? 1 : 0,
                  body->IsFixedRotation() ? 1 : 0, body->IsBullet() ? 1 : 0, body->IsEnabled() ? 1 : 0,
                  d(body->GetGravityScale()));
}

std::string fixtureDefinitionText(const b2Fixture* fixture)
{
    const b2Filter& filter = fixture->GetFilterData();
    // The casts to int keep each 16-bit value as it is: a mask of 0xFFFF prints as 65535, and a
    // group of -2 stays -2.
    return format("b2FixtureDef fd;\nfd.friction = %.4f;\nfd.restitution = %.4f;\nfd.density = %.4f;\n"
                  "fd.isSensor = bool(%d);\nfd.filter.categoryBits = uint16(%d);\nfd.filter.maskBits = uint16(%d);\n"
                  "fd.filter.groupIndex = int16(%d);\n",
                  d(fixture->GetFriction()), d(fixture->GetRestitution()), d(fixture->GetDensity()),
                  fixture->IsSensor() ? 1 : 0, static_cast<int>(filter.categoryBits),
                  static_cast<int>(filter.maskBits), static_cast<int>(filter.groupIndex));
}

std::string jointDefinitionText(b2Joint* joint)
{
    // These three values are available on every joint type, so they are read before the switch.
    // The anchors are world points, computed from where the bodies are now.
    const int connected = joint->GetCollideConnected() ? 1 : 0;
    const b2Vec2 a = joint->GetAnchorA();
    const b2Vec2 b = joint->GetAnchorB();
    switch (joint->GetType())
    {
    case e_revoluteJoint:
    {
        // GetType() has confirmed the class, so a static_cast is enough here and in the other
        // cases.
        auto* j = static_cast<b2RevoluteJoint*>(joint);
        // Unlike the body's angle, the angles here stay in radians: a limit of 0.5 prints as
        // 0.5000. The last two lines have no "jd." because they are the joint's current speed and
        // angle, not definition fields.
        return format("b2RevoluteJointDef jd;\njd.collideConnected = bool(%d);\njd.worldAnchorA(%.4f, %.4f);\n"
                      "jd.worldAnchorB(%.4f, %.4f);\njd.referenceAngle = %.4f;\njd.enableLimit = bool(%d);\n"
                      "jd.lowerAngle = %.4f;\njd.upperAngle = %.4f;\njd.enableMotor = bool(%d);\n"
                      "jd.motorSpeed = %.4f;\njd.maxMotorTorque = %.4f;\nJointSpeed = %.4f\nJointAngle = %.4f\n",
                      connected, d(a.x), d(a.y), d(b.x), d(b.y), d(j->GetReferenceAngle()), j->IsLimitEnabled() ? 1 : 0,
                      d(j->GetLowerLimit()), d(j->GetUpperLimit()), j->IsMotorEnabled() ? 1 : 0, d(j->GetMotorSpeed()),
                      d(j->GetMaxMotorTorque()), d(j->GetJointSpeed()), d(j->GetJointAngle()));
    }
    case e_prismaticJoint:
    {
        auto* j = static_cast<b2PrismaticJoint*>(joint);
        // Limits and current translation are distances along the axis, which is given in body A's
        // local frame. The two closing lines are again live values.
        return format("b2PrismaticJointDef jd;\njd.collideConnected = bool(%d);\njd.worldAnchorA.Set(%.4f, %.4f);\n"
                      "jd.worldAnchorB.Set(%.4f, %.4f);\njd.localAxisA.Set(%.4f, %.4f);\njd.referenceAngle = %.4f;\n"
                      "jd.enableLimit = bool(%d);\njd.lowerTranslation = %.4f;\njd.upperTranslation = %.4f;\n"
                      "jd.enableMotor = bool(%d);\njd.motorSpeed = %.4f;\njd.maxMotorForce = %.4f;\n"
                      "JointTranslation = %.4f\nJointSpeed = %.4f\n",
                      connected, d(a.x), d(a.y), d(b.x), d(b.y), d(j->GetLocalAxisA().x), d(j->GetLocalAxisA().y),
                      d(j->GetReferenceAngle()), j->IsLimitEnabled() ? 1 : 0, d(j->GetLowerLimit()),
                      d(j->GetUpperLimit()), j->IsMotorEnabled() ? 1 : 0, d(j->GetMotorSpeed()),
                      d(j->GetMaxMotorForce()), d(j->GetJointTranslation()), d(j->GetJointSpeed()));
    }
    case e_distanceJoint:
    {
        // Ropes are distance joints here, but have no definition text of their own.
        const LegacyJointParams legacy = LegacyJointValues::of(joint);
        // Checked before anything is formatted, as the joint type alone cannot tell a rope from a
        // plain distance joint.
        if (legacy.rope)
            return std::string();
        auto* j = static_cast<b2DistanceJoint*>(joint);
        // Length comes from the joint itself, while frequency and damping ratio come from the
        // LegacyJointValues record.
        return format("b2DistanceJointDef jd;\njd.collideConnected = bool(%d);\njd.worldAnchorA.Set(%.4f, %.4f);\n"
                      "jd.worldAnchorB.Set(%.4f, %.4f);\njd.length = %.4f;\njd.frequencyHz = %.4f;\n"
                      "jd.dampingRatio = %.4f;\n",
                      connected, d(a.x), d(a.y), d(b.x), d(b.y), d(j->GetLength()), d(legacy.frequency),
                      d(legacy.dampingRatio));
    }
    case e_weldJoint:
    {
        auto* j = static_cast<b2WeldJoint*>(joint);
        // As for the distance joint, the spring values come from the record; the rope flag is not
        // looked at here.
        const LegacyJointParams legacy = LegacyJointValues::of(joint);
        return format("b2WeldJointdef jd;\njd.collideConnected = bool(%d);\njd.worldAnchorA.Set(%.4f, %.4f);\n"
                      "jd.worldAnchorB.Set(%.4f, %.4f);\njd.referenceAngle = %.4f;\njd.frequencyHz = %.4f;\n"
                      "jd.dampingRatio = %.4f;\n",
                      connected, d(a.x), d(a.y), d(b.x), d(b.y), d(j->GetReferenceAngle()), d(legacy.frequency),
                      d(legacy.dampingRatio));
    }
    default:
        // The info window then shows an empty text box.
        return std::string();
    }
}
