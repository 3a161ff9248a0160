/*
 * Lets bodies drop through ground by changing their fixtures' collision group for as long as they
 * overlap a zone. captureFixture() stores the original group in _held and sets the zone's own;
 * fixedUpdate() finds the fixtures that have left and releaseFixture() gives the group back. The
 * static methods go through the shared zone list, which init() joins and the destructor leaves.
 */
#include "objects/triggers/FallBody.h"

#include "objects/triggers/FallBodyList.h"
#include "player/contracts/PlayerObjectHooks.h"
#include "world/entities/EntityManager.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <json/value.h>

FallBody::FallBody()
{
	// The player sits below the zones: it learns to be captured once a zone exists.
	PlayerObjectHooks::installFallZones(&FallBody::captureOverlappingFixtures);
	startListening();
}

FallBody::~FallBody()
{
	stopListening();
	// Asking hasFallBodyList() first matters at shut-down: fallBodyList() would create a new list
	// if the old one had already been freed.
	if (_listed && hasFallBodyList())
	{
		std::vector<FallBody*>& list = fallBodyList();
		list.erase(std::remove(list.begin(), list.end(), this), list.end());
	}
}

bool FallBody::init()
{
	if (!DefaultWorldObject::init())
		return false;
	const Json::Value& properties = getCustomProperties();
	if (properties.isObject() && properties["GroupIndex"].isInt())
		_groupIndex = properties["GroupIndex"].asInt();
	for (const FixtureInfo& info : getFixtureInfos("FixtureFallBody"))
		_fallFixtures.push_back(info.first);
	fallBodyList().push_back(this);
	_listed = true;
	return true;
}

bool FallBody::createView()
{
	DefaultWorldObject::createView();
	EntityManager::getInstance()->add(this);
	return true;
}

int FallBody::getType()
{
	return ObjectType::FallBody;
}

bool FallBody::passesFilter(const b2Filter& filter, const b2Fixture* fallFixture) const
{
	// Groups are used as bit masks here, unlike Box2D's own group rule: 6 and 2 share a bit and
	// may meet, 4 and 2 do not. The category and mask test must also pass in both directions.
	const b2Filter& zone = fallFixture->GetFilterData();
	return (filter.groupIndex & zone.groupIndex) != 0 && (zone.categoryBits & filter.maskBits) != 0 &&
	       (filter.categoryBits & zone.maskBits) != 0;
}

bool FallBody::overlapsAt(const b2Fixture* fixture, const b2Transform& transform) const
{
	for (const b2Fixture* fall : _fallFixtures)
	{
		if (!passesFilter(fixture->GetFilterData(), fall))
			continue;
		// Only child 0 of each shape is tested. The moving fixture is placed at the given
		// transform, which need not be where its body is now.
		if (b2TestOverlap(fixture->GetShape(), 0, fall->GetShape(), 0, transform, fall->GetBody()->GetTransform()))
			return true;
	}
	return false;
}

void FallBody::captureFixture(b2Fixture* fixture)
{
	// A second capture must stop here, or the zone's group would be stored as the original and the
	// fixture could never get its own back.
	if (!fixture || _held.count(fixture))
		return;
	b2Filter filter = fixture->GetFilterData();
	_held[fixture] = filter.groupIndex;
	filter.groupIndex = static_cast<int16>(_groupIndex);
	fixture->SetFilterData(filter);
}

void FallBody::releaseFixture(b2Fixture* fixture)
{
	auto found = _held.find(fixture);
	if (found == _held.end())
		return;
	// Tested here as well as in fixedUpdate(), so a direct call cannot release a fixture that is
	// still inside.
	if (overlapsAt(fixture, fixture->GetBody()->GetTransform()))
		return;
	b2Filter filter = fixture->GetFilterData();
	// The stored group has to be read before the erase, which makes the iterator invalid.
	filter.groupIndex = found->second;
	_held.erase(found);
	fixture->SetFilterData(filter);
}

void FallBody::onFixtureDestroyed(b2Fixture* fixture)
{
	_held.erase(fixture);
}

void FallBody::fixedUpdate(float)
{
	if (_held.empty())
		return;
	// Works on a copy because releaseFixture() erases from _held, which would break a loop running
	// over the map itself.
	const std::map<b2Fixture*, int16> held = _held;
	for (const auto& entry : held)
		if (!overlapsAt(entry.first, entry.first->GetBody()->GetTransform()))
			releaseFixture(entry.first);
}

bool FallBody::containsPoint(const b2Vec2& point, const b2Filter& filter) const
{
	for (const b2Fixture* fall : _fallFixtures)
		if (passesFilter(filter, fall) && fall->GetShape()->TestPoint(fall->GetBody()->GetTransform(), point))
			return true;
	return false;
}

void FallBody::captureOverlappingFixtures(b2Body* body, const b2Transform& transform)
{
	if (!body || !hasFallBodyList())
		return;
	for (FallBody* zone : fallBodyList())
		for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
			if (zone->overlapsAt(fixture, transform))
				zone->captureFixture(fixture);
}

// The first listed zone that holds the point decides alone; a point outside them all is accepted.
// With zone group 2, a hit group of 3 passes (3 & 2 = 2), but a moving group of 1 fails (1 & 2 =
// 0), so the hit is not ground.
bool FallBody::acceptsGroundHit(const b2Vec2& point, const b2Filter& hitFilter, const b2Filter& movingFilter)
{
	if (!hasFallBodyList())
		return true;
	for (const FallBody* zone : fallBodyList())
	{
		if (!zone->containsPoint(point, hitFilter))
			continue;
		return (zone->_groupIndex & hitFilter.groupIndex) != 0 && (zone->_groupIndex & movingFilter.groupIndex) != 0;
	}
	return true;
}
