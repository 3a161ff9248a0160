#pragma once

#include <box2d/b2_math.h>

#include <vector>

class b2Body;
class b2Contact;
class b2Fixture;

/// The world points where a contact touches, in manifold order.
std::vector<b2Vec2> getContactWorldPoints(b2Contact* contact);

/// Clears damping and, unless the body is static, its velocities.
void stopBody(b2Body* body);

/// Turns the body so its local y axis points away from the world's gravity point.
void alignBodyToGravity(b2Body* body);

/// The other fixture of every contact of the body, touching or not, in contact-list order.
std::vector<b2Fixture*> getBodyContacts(b2Body* body);

/// The other fixture of every touching contact in which the given fixture takes part.
std::vector<b2Fixture*> getTouchingContacts(b2Body* body, b2Fixture* fixture);
