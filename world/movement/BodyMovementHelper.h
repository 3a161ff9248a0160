#pragma once

#include "world/physics/DestroyedFixtureListener.h"

#include <box2d/b2_math.h>

#include <map>
#include <set>
#include <vector>

class b2Body;
class b2Fixture;
struct GroundContactInfo;

/// Walks a dynamic body by setting its velocity directly: a smoothed horizontal speed toward a
/// target, a constant fall, jumps from the ground, and a record of what one chosen fixture
/// touches to tell whether the body stands on a floor. For walkers without the ray-probing
/// controller (a boss) and for pushed boxes.
class BodyMovementHelper : public DestroyedFixtureListener
{
public:
	/// contactFixture's body receives the contact impulses; its contacts decide the ground.
	BodyMovementHelper(b2Body* body, b2Fixture* contactFixture);
	~BodyMovementHelper() override;

	BodyMovementHelper(const BodyMovementHelper&) = delete;
	BodyMovementHelper& operator=(const BodyMovementHelper&) = delete;

	/// Angle, from the body's +y axis toward +x, of the recorded contact point with the
	/// smallest x (body axes); 0 without points.
	virtual float getFirstContactAngle();
	/// The same for the point with the largest x.
	virtual float getLastContactAngle();

	/// One fixed step; both requests are used up.
	void updateVelocity(float dt);
	bool isGrounded();

	/// Contact bookkeeping; records of another fixture than the contact fixture are ignored.
	void onBeginContact(const GroundContactInfo& info);
	void onEndContact(const GroundContactInfo& info);
	/// A fixture that goes away is forgotten at once, whether or not its contact ended.
	void onFixtureDestroyed(b2Fixture* fixture) override;

	std::set<b2Fixture*> getContacts() const { return touchingFixtures; }

	/// Pushes the contact body toward moveSpeed along `direction`, relative to what it stands on.
	void applyContactImpulse();
	/// Pushes the body toward a world velocity (the x part keeps a share of the current speed).
	void applyVelocityImpulse(float vx, float vy);

	float speedSmoothing = 0.0f;
	float airStiffness = 0.2f;
	float groundStiffness = 0.1f;
	/// Target horizontal speed, m/s.
	float moveSpeed = 9.5f;
	/// Vertical speed lost per second, times the body's gravity scale.
	float fallAcceleration = 2.0f;
	float jumpSpeed = 2.0f;
	/// Degrees: a single contact on the moving side nearer to straight up than this is a wall.
	float floorAngle = 135.0f;
	bool grounded = false;
	bool moveRequested = false;
	bool jumpRequested = false;
	b2Body* body;
	b2Body* contactBody;
	b2Fixture* contactFixture;
	std::set<b2Fixture*> touchingFixtures;
	/// Per touching fixture, the points of its last begin event in the body's axes.
	std::map<b2Fixture*, std::vector<b2Vec2>> contactPoints;
	/// 1 left, 2 right.
	int direction = 2;
	/// Body axes.
	b2Vec2 velocity = b2Vec2(0.0f, 0.0f);

private:
	/// Smallest and largest x among the recorded points; false when there are none.
	bool extremePoints(b2Vec2& first, b2Vec2& last) const;
};

/// The body's centre carried about the world's gravity point by degrees, clockwise.
b2Vec2 rotateAroundGravityPoint(b2Body* body, float degrees);
/// The point at the body's distance from the gravity point in the direction given in degrees,
/// 0 straight up.
b2Vec2 pointAroundGravityPoint(b2Body* body, float degrees);
