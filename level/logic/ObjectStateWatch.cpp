/*
 * Samples the saved state of a level's objects and reports what changed and whether the player
 * seems to be the cause. step() keeps the time and picks the steps to sample. sample() gathers the
 * objects touching the player, reads the records of the others through save(), and compares them
 * with the values kept from the last report. That memory matches the content's object list by
 * index, so the list must keep its order.
 */
#include "level/logic/ObjectStateWatch.h"

#include "app/services/PlayReport.h"
#include "app/state/IStateble.h"
#include "app/state/ObjectState.h"
#include "content/WorldContent.h"
#include "world/contacts/ContactFixtures.h"
#include "world/objects/WorldObject.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <json/value.h>

#include <algorithm>
#include <memory>

namespace
{
// The record's discrete members, in the record's order; measures, nested values and the
// physics stay out.
std::vector<std::pair<std::string, std::string>> objectStateWatchValues(const Json::Value& record)
{
	std::vector<std::pair<std::string, std::string>> values;
	if (!record.isObject())
		return values;
	for (const std::string& name : record.getMemberNames())
	{
		const Json::Value& value = record[name];
		// The stored type is compared for integers because isInt() in JsonCpp also accepts a real
		// such as 2.0; a measure that happens to be whole stays out.
		if (value.isBool())
			values.emplace_back(name, value.asBool() ? "true" : "false");
		else if (value.type() == Json::intValue)
			values.emplace_back(name, std::to_string(value.asInt64()));
		else if (value.type() == Json::uintValue)
			values.emplace_back(name, std::to_string(value.asUInt64()));
		else if (value.isString())
			values.emplace_back(name, value.asString());
	}
	return values;
}
} // namespace

void ObjectStateWatch::step(WorldContent* content, WorldObject* player, float dt)
{
	_time += dt;
	// Samples fall on counts divisible by kStepsPerSample: if it were 10, on 0, 10 and 20. Without
	// content the count stands still while the time runs on.
	if (!content || _steps++ % kStepsPerSample != 0)
		return;
	sample(content, player);
}

void ObjectStateWatch::collectTouched(WorldObject* player)
{
	_touched.clear();
	if (!player)
		return;
	// Box2D's contact list also holds pairs whose bounding boxes merely overlap, hence the
	// touching test.
	for (const auto& body : player->getBodies())
		for (b2ContactEdge* edge = body.first ? body.first->GetContactList() : nullptr; edge; edge = edge->next)
			if (edge->contact->IsTouching())
			{
				b2Contact* contact = edge->contact;
				// The player's fixture may be either A or B, so the other one is found by
				// comparing bodies.
				b2Fixture* other =
					contact->GetFixtureA()->GetBody() == body.first ? contact->GetFixtureB() : contact->GetFixtureA();
				if (WorldObject* owner = ContactFixtures::ownerOf(other))
					_touched.push_back(owner);
			}
}

void ObjectStateWatch::sample(WorldContent* content, WorldObject* player)
{
	PlayReport& report = PlayReport::get();
	const std::vector<WorldObject*>& objects = content->getObjects();
	// The content only ever grows during a level: new objects are watched from their first reading.
	if (_watched.size() < objects.size())
	{
		const size_t known = _watched.size();
		_watched.resize(objects.size());
		for (size_t i = known; i < objects.size(); ++i)
			_watched[i].object = objects[i];
	}
	collectTouched(player);
	for (size_t i = 0; i < objects.size(); ++i)
	{
		WorldObject* object = objects[i];
		Watched& watched = _watched[i];
		if (!object || object == player || watched.object != object)
			continue;
		auto* stateful = dynamic_cast<IStateble*>(object);
		if (!stateful || !stateful->isStateSaved() || object->getName().empty())
			continue;
		const std::unique_ptr<ObjectState> record(stateful->save());
		if (!record)
			continue;
		std::vector<std::pair<std::string, std::string>> values = objectStateWatchValues(record->getState());
		if (values.empty())
			continue;
		const int uses = report.getUseCount(object->getName());
		if (uses != watched.useCount)
		{
			watched.useCount = uses;
			watched.lastUse = _time;
		}
		// Counters are read until they show what they are, then left out.
		std::vector<std::pair<std::string, std::string>> states;
		for (const auto& value : values)
		{
			// The value that goes over the limit is still stored, which keeps the set too large
			// from then on. With a limit of 3, the fourth distinct value makes the size 4 and the
			// member is left out for good.
			std::set<std::string>& seen = watched.seen[value.first];
			if (seen.size() <= kMostStateValues)
				seen.insert(value.second);
			if (seen.size() <= kMostStateValues)
				states.push_back(value);
		}
		const bool first = !watched.read;
		watched.read = true;
		if (!first && states == watched.values)
			continue;
		// A first reading is not a change, so it has no cause. Later ones count as the player's
		// after a recent use or during contact.
		const bool byPlayer = !first && (_time - watched.lastUse <= kUseWindow ||
		                                 std::find(_touched.begin(), _touched.end(), object) != _touched.end());
		int selfPerSecond = 0;
		if (!first && !byPlayer)
		{
			std::vector<float>& changes = watched.selfChanges;
			// Changes older than one second go before this one is added. With changes at 4.2 and
			// 4.9 and the time now 5.5, 4.9 and 5.5 remain, giving 2.
			changes.erase(std::remove_if(changes.begin(), changes.end(), [&](float at) { return _time - at > 1.0f; }),
			              changes.end());
			changes.push_back(_time);
			selfPerSecond = static_cast<int>(changes.size());
		}
		// The report gets the full values, counters included; the filtered states serve only the
		// next comparison.
		report.noteObjectState(object->getName(), object->getBaseTypeName(), values, !first, byPlayer, selfPerSecond);
		watched.values = std::move(states);
	}
}
