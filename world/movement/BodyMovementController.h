#pragma once

#include "world/physics/DestroyedFixtureListener.h"
#include "world/queries/RaycastResult.h"

#include <box2d/b2_math.h>

#include <memory>
#include <set>
#include <vector>

class Raycast2D;
class b2Body;
class BaseWorldObject;
class b2Fixture;

/// Walks a character body (the player, walking creatures and bosses): each fixed step it works
/// out the wanted displacement (input, jump arc, smoothing), probes around the body with short
/// rays in the body's own axes (so it works the same on a round planet), corrects the move for
/// walls, floors, ceilings, slopes, one-sided and moving platforms, records what it touched and
/// sets the body's velocity so the physics step carries it over exactly that displacement.
/// Lengths in metres, vectors in body axes: +y is the body's up, +x its right.
class BodyMovementController : public DestroyedFixtureListener
{
public:
	/// What a probe found in one third of an edge.
	struct ThirdHit
	{
		b2Fixture* fixture = nullptr;
		float distance = 0.0f;
	};

	/// Stands for "no limit" in the probes.
	static constexpr float kNoLimit = 2147483648.0f;

	explicit BodyMovementController(b2Body* body);
	~BodyMovementController() override;

	BodyMovementController(const BodyMovementController&) = delete;
	BodyMovementController& operator=(const BodyMovementController&) = delete;

	/// One fixed step.
	void update(float dt);
	/// Jump arc from the parameter record, ray geometry, and a reset of the collision state.
	void updateJumpParameters();
	/// Ray origins at the corners of the body's first fixture, inset by the skin.
	void calculateRayOrigins();
	void calculateRaySpacing();
	/// Probes one fixture sideways (wall grabs): side 1 is left, anything else right. Writes the
	/// hit of the highest third (nearest within it) and that third.
	void probeSide(b2Fixture* fixture, int side, RaycastResult& hit, int& third);

	// The steps of one update, in the order it runs them.
	void updateTouchingObjects();
	void updateHorizontalVelocity(float dt);
	void move(b2Vec2 velocity, float dt);
	void pruneGroundFixtures();
	void probeGround(b2Vec2& m);
	void probeCeiling(b2Vec2& m);
	void probeSides();
	void followMovingPlatform(b2Vec2& m, float dt);
	void descendSlope(b2Vec2& m);
	void slideDownMaxSlope(const RaycastResult& hit, b2Vec2& m);
	void climbSlope(b2Vec2& m, float angle, const b2Vec2& normal);
	void sideCollisions(b2Vec2& m);
	void verticalCollisions(b2Vec2& m);
	/// A hit with a fixture that no fall zone hides.
	bool isHitAccepted(const RaycastResult& hit) const;
	/// What the last move found stays readable until the next one: a destroyed fixture is
	/// dropped from it at once.
	void onFixtureDestroyed(b2Fixture* fixture) override;

	/// The third (0 to 2; 3 or more is none) of ray i of an edge of n rays. Edges of fewer than
	/// three rays have one third, the middle one.
	static int thirdOf(int i, int n);

	/// The only fixtures the probes test: what the body's contacts touch and is ground.
	std::set<b2Fixture*> groundContactSet;
	/// Objects that carry the body along on the next move (a quarter of their body's velocity at
	/// the body's position); a state adds them before the move, which empties the list.
	std::vector<BaseWorldObject*> carriers;
	b2Body* body;

	// The movement parameter record.
	float jumpHeightMin = 1.0f;
	float jumpHeightMax = 2.0f;
	/// Seconds from take-off to the top of the full jump.
	float jumpApexTime = 0.4f;
	float airStiffness = 50.1f;
	float groundStiffness = 1000.1f;
	/// Kept with the record; not read here.
	float recordSlopeAngle = 60.0f;

	float moveSpeed = 6.0f;
	/// Wanted distance between neighbouring parallel rays.
	float rayStep = 0.25f;
	/// Squared-distance limit of the side probes.
	float sideProbeReach = 0.8f;
	int sideRayCount = 4;
	int footRayCount = 4;
	float sideRaySpacing = 0.0f;
	float footRaySpacing = 0.0f;
	/// Inset of the ray origins and tolerance of every distance test.
	float skinWidth = 0.015f;
	float speedSmoothing = 0.0f;
	/// Degrees.
	float maxSlopeAngle = 60.0f;
	/// Vertical acceleration of the jump arc (negative).
	float gravity = 0.0f;
	float jumpSpeedMax = 0.0f;
	/// A released jump is cut to this speed.
	float jumpSpeedMin = 0.0f;
	/// The character's own velocity: x horizontal, y vertical.
	b2Vec2 velocity = b2Vec2(0.0f, 0.0f);
	b2Vec2 cornerTopLeft = b2Vec2(0.0f, 0.0f);
	b2Vec2 cornerTopRight = b2Vec2(0.0f, 0.0f);
	b2Vec2 cornerBottomLeft = b2Vec2(0.0f, 0.0f);
	b2Vec2 cornerBottomRight = b2Vec2(0.0f, 0.0f);
	bool hitAbove = false;
	bool hitBelow = false;
	bool hitLeft = false;
	bool hitRight = false;
	bool climbing = false;
	bool descending = false;
	bool slidingDown = false;
	/// Radians.
	float slopeAngle = 0.0f;
	float previousSlopeAngle = 0.0f;
	/// The wanted displacement of the current move before any correction.
	b2Vec2 previousMove = b2Vec2(0.0f, 0.0f);
	b2Vec2 slopeNormal = b2Vec2(0.0f, 0.0f);
	/// -1 or 1.
	int moveDirection = 1;
	/// The owner's: 1 left, 2 right.
	int facing = 1;
	/// Event flags of the owner's states; cleared after every update.
	bool ownerFlags[4] = {false, false, false, false};
	/// -1 to 1; cleared after every update.
	float horizontalInput = 0.0f;
	/// -1 when the last move hit something on the left, else 1.
	int wallSide = 1;
	b2Fixture* groundFixture = nullptr;
	b2Fixture* ceilingFixture = nullptr;
	std::unique_ptr<Raycast2D> raycaster;
	RaycastResult lastHit;
	RaycastResult leftSlopeHit;
	RaycastResult rightSlopeHit;
	ThirdHit groundThirds[3];
	ThirdHit ceilingThirds[3];
	ThirdHit leftThirds[3];
	ThirdHit rightThirds[3];
	/// A move computes everything but leaves the body's velocity alone.
	bool velocityWriteDisabled = false;

private:
	/// How a one-sided platform bears on a hit.
	struct PlatformHit
	{
		bool platform = false;
		/// This body's owner is passing through it.
		bool passing = false;
	};

	b2Fixture* firstFixture() const;
	/// A probe of length 1 from a body-axes origin along a body-axes direction.
	void cast(RaycastResult& hit, const b2Vec2& origin, const b2Vec2& direction, float limit);
	void castFixture(b2Fixture* fixture, RaycastResult& hit, const b2Vec2& origin, const b2Vec2& direction,
	                 float limit);
	PlatformHit platformOf(const RaycastResult& hit) const;
	/// A platform hit at distance 0 or one we pass through does not count.
	bool skipsPlatform(const RaycastResult& hit) const;
	b2Vec2 localNormal(const RaycastResult& hit) const;
	static float angleFromUp(const b2Vec2& normal);
	static void clearThirds(ThirdHit* thirds);
	static void record(ThirdHit* thirds, int third, const RaycastResult& hit);
	static b2Fixture* preferMiddle(const ThirdHit* thirds);
	void resetCollisions();
};
