#pragma once

#include "objects/triggers/EventBody.h"
#include "world/entities/LogicEntity.h"
#include "world/physics/DestroyedFixtureListener.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>

#include <map>
#include <vector>

class b2Body;
class b2Fixture;
struct b2Filter;

/// A zone in the ground: what falls into it takes the zone's collision group, so it drops
/// through the ground the zone cuts, and gets its own group back once it has left.
class FallBody final : public EventBody, public LogicEntity, public DestroyedFixtureListener
{
public:
	FallBody();
	~FallBody() override;

	bool init() override;
	bool createView() override;
	int getType() override;

	// LogicEntity: fixtures that no longer overlap a fall fixture are let go.
	void fixedUpdate(float step) override;

	void captureFixture(b2Fixture* fixture);
	void releaseFixture(b2Fixture* fixture);
	/// A held fixture that goes away (its body destroyed inside the zone) is forgotten, so
	/// the release pass never reads it.
	void onFixtureDestroyed(b2Fixture* fixture) override;
	bool isHolding(const b2Fixture* fixture) const { return _held.count(const_cast<b2Fixture*>(fixture)) != 0; }

	/// Whether a fall fixture that the filter may meet holds the point (metres).
	bool containsPoint(const b2Vec2& point, const b2Filter& filter) const;
	int getGroupIndex() const { return _groupIndex; }

	/// Lets every live zone take the body's fixtures that would overlap it at the transform,
	/// before the body is put there (teleports, items put back into the world).
	static void captureOverlappingFixtures(b2Body* body, const b2Transform& transform);
	/// Whether a probe hit at the point may count as ground for a body whose first fixture
	/// has movingFilter: inside a zone, only when the zone's group meets both fixtures'.
	static bool acceptsGroundHit(const b2Vec2& point, const b2Filter& hitFilter, const b2Filter& movingFilter);

private:
	bool passesFilter(const b2Filter& filter, const b2Fixture* fallFixture) const;
	/// Whether the fixture, at the given transform, overlaps one of the fall fixtures.
	bool overlapsAt(const b2Fixture* fixture, const b2Transform& transform) const;

	int _groupIndex = 1;
	std::map<b2Fixture*, int16> _held;
	std::vector<b2Fixture*> _fallFixtures;
	bool _listed = false;
};
