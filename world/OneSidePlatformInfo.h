#pragma once

#include <map>
#include <vector>

class b2Fixture;

/// One one-sided platform part of an object: its sensors and its solid fixtures.
struct OneSidePlatformInfo
{
	/// Kept by the one-sided platform contact manager.
	std::map<b2Fixture*, int> contacts;
	std::vector<b2Fixture*> sensorFixtures;
	std::vector<b2Fixture*> mainFixtures;
};
