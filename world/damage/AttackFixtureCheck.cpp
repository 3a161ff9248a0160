/*
 * Checks that an object has the fixtures its attack relies on. Each name in the named list must
 * exist, and at least one fixture flagged as damageFixture must belong to the attack parts. Gaps
 * are reported through ContentMiss, and the result is true only when neither check fails.
 */
#include "world/damage/AttackFixtureCheck.h"

#include "app/services/ContentMiss.h"
#include "world/objects/WorldObject.h"
#include "world/properties/BodyProperties.h"
#include "world/properties/FixtureProperties.h"

#include <box2d/b2_fixture.h>

#include <algorithm>
#include <map>

namespace
{
bool attackFixtureCheckListed(const std::vector<std::string>& parts, const std::string& name)
{
	// An empty name never matches, even if the list holds an empty string.
	return !name.empty() && std::find(parts.begin(), parts.end(), name) != parts.end();
}

bool attackFixtureCheckStrikes(const std::vector<std::string>& parts, b2Fixture* fixture,
                               const FixtureProperties* properties, const std::map<b2Body*, BodyProperties*>& bodies)
{
	// An empty list sets no limit, so any fixture will do.
	if (parts.empty())
		return true;
	if (properties && (attackFixtureCheckListed(parts, properties->getName()) ||
	                   attackFixtureCheckListed(parts, properties->getTypeName())))
		return true;
	// A part may also name the body that carries the fixture. The body can be absent from the map
	// or have null properties.
	const auto body = bodies.find(fixture->GetBody());
	return body != bodies.end() && body->second &&
	       (attackFixtureCheckListed(parts, body->second->getTypeName()) ||
	        attackFixtureCheckListed(parts, body->second->getName()));
}

/// The miss names the attack parts, or the object itself when any fixture would do.
std::string attackFixtureCheckPartName(const WorldObject& owner, const std::vector<std::string>& parts)
{
	std::string joined;
	// The comma goes in only once there is text before it: arm and claw give "arm,claw".
	for (const std::string& part : parts)
		joined += (joined.empty() ? "" : ",") + part;
	return joined.empty() ? owner.getName() : joined;
}
} // namespace

bool AttackFixtureCheck::check(const WorldObject& owner, const std::vector<std::string>& attackParts,
                               const std::vector<std::string>& named)
{
	const std::string type = owner.getBaseTypeName();
	bool complete = true;
	// The loop goes on after a miss, so one run reports all missing names.
	for (const std::string& name : named)
		if (!owner.getFixtureByName(name))
		{
			ContentMiss::report(type, ContentMiss::kFixture, name);
			complete = false;
		}
	const std::map<b2Body*, BodyProperties*> bodies = owner.getBodyPropertiesMap();
	for (const WorldObject::FixtureInfo& info : owner.getFixtureInfos())
		if (info.first && info.second && info.second->damageFixture &&
		    attackFixtureCheckStrikes(attackParts, info.first, info.second, bodies))
			return complete;
	ContentMiss::report(type, ContentMiss::kFixtureFlag, attackFixtureCheckPartName(owner, attackParts));
	return false;
}
