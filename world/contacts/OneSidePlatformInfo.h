#pragma once

#include "world/physics/DestroyedFixtureListener.h"

#include <functional>
#include <map>
#include <set>
#include <vector>

class WorldObject;
class b2Fixture;

/// One one-sided platform part of an object: its sensors, its solid fixtures, and who is
/// passing through it.
struct OneSidePlatformInfo final : public DestroyedFixtureListener
{
	OneSidePlatformInfo();
	~OneSidePlatformInfo() override;

	bool isMainFixture(const b2Fixture* fixture) const;
	bool isSensorFixture(const b2Fixture* fixture) const;
	/// Whether a sensor of the platform overlaps the fixture where the bodies are now.
	bool sensorsOverlap(b2Fixture* fixture) const;
	/// Whether any fixture of the object is inside the platform's sensor zone.
	bool isPassing(const WorldObject* object) const;
	/// Makes no entry for an object it does not know.
	bool hasPassingFixture(const WorldObject* object, b2Fixture* fixture) const;
	void addPassingFixture(WorldObject* object, b2Fixture* fixture);
	/// Removing the object's last fixture removes its entry.
	void removePassingFixture(WorldObject* object, b2Fixture* fixture);

	/// A passing fixture destroyed with its body never sends its end event: without this it
	/// would keep its owner passing, and a new fixture made at its address would inherit it.
	void onFixtureDestroyed(b2Fixture* fixture) override;

	/// Per passing object, its fixtures inside a sensor zone. An entry never stays with an
	/// empty set.
	std::map<WorldObject*, std::set<b2Fixture*>, std::less<>> contacts;
	std::vector<b2Fixture*> sensorFixtures;
	std::vector<b2Fixture*> mainFixtures;
};
