#pragma once

#include <string>
#include <vector>

class WorldObject;

/// What an object that deals damage asks of its scene at set-up: the fixtures it finds by name
/// are there, and one of its attack fixtures carries the damage flag, so that the contact rules
/// let it hurt at all. Each shortfall is a content miss; the object goes on as it can.
class AttackFixtureCheck final
{
public:
	/// attackParts: the body part types or fixture names whose fixtures strike ("ArmLeft",
	/// "DamageFixture", ...); empty, any fixture of the object. named: the fixture names the
	/// object looks up. True when nothing is missing.
	static bool check(const WorldObject& owner, const std::vector<std::string>& attackParts = {},
	                  const std::vector<std::string>& named = {});
};
