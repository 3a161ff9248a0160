#pragma once

#include "world/DestroyedFixtureListener.h"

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

	/// A passing fixture destroyed with its body never sends its end event: without this it
	/// would keep its owner passing, and a new fixture made at its address would inherit it.
	void onFixtureDestroyed(b2Fixture* fixture) override;

	/// Kept by the one-sided platform contact manager: per passing object, its fixtures inside
	/// a sensor zone. An entry never stays with an empty set.
	std::map<WorldObject*, std::set<b2Fixture*>, std::less<>> contacts;
	std::vector<b2Fixture*> sensorFixtures;
	std::vector<b2Fixture*> mainFixtures;
};
