#include "world/contacts/OneSidePlatformInfo.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

namespace
{
bool contains(const std::vector<b2Fixture*>& list, const b2Fixture* fixture)
{
	return std::find(list.begin(), list.end(), fixture) != list.end();
}
} // namespace

OneSidePlatformInfo::OneSidePlatformInfo()
{
	startListening();
}

OneSidePlatformInfo::~OneSidePlatformInfo()
{
	stopListening();
}

bool OneSidePlatformInfo::isMainFixture(const b2Fixture* fixture) const
{
	return contains(mainFixtures, fixture);
}

bool OneSidePlatformInfo::isSensorFixture(const b2Fixture* fixture) const
{
	return contains(sensorFixtures, fixture);
}

bool OneSidePlatformInfo::sensorsOverlap(b2Fixture* fixture) const
{
	if (!fixture)
		return false;
	for (b2Fixture* sensor : sensorFixtures)
	{
		if (b2TestOverlap(sensor->GetShape(), 0, fixture->GetShape(), 0, sensor->GetBody()->GetTransform(),
		                  fixture->GetBody()->GetTransform()))
			return true;
	}
	return false;
}

// Passing entries are per object; a fixture destroyed without its end event is dropped by the
// record itself (it listens for destroyed fixtures), so every entry here names a live fixture.
bool OneSidePlatformInfo::isPassing(const WorldObject* object) const
{
	return object && contacts.count(object) != 0;
}

bool OneSidePlatformInfo::hasPassingFixture(const WorldObject* object, b2Fixture* fixture) const
{
	auto found = contacts.find(object);
	return found != contacts.end() && found->second.count(fixture) != 0;
}

void OneSidePlatformInfo::addPassingFixture(WorldObject* object, b2Fixture* fixture)
{
	if (object && fixture)
		contacts[object].insert(fixture);
}

void OneSidePlatformInfo::removePassingFixture(WorldObject* object, b2Fixture* fixture)
{
	auto found = contacts.find(object);
	if (found == contacts.end())
		return;
	found->second.erase(fixture);
	if (found->second.empty())
		contacts.erase(found);
}

void OneSidePlatformInfo::onFixtureDestroyed(b2Fixture* fixture)
{
	// The owner of a destroyed fixture may already be unknown (its user data goes first).
	for (auto it = contacts.begin(); it != contacts.end();)
	{
		it->second.erase(fixture);
		if (it->second.empty())
			it = contacts.erase(it);
		else
			++it;
	}
}
