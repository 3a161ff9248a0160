/*
 * Lets a column go by swapping the collision filter of the holder's first fixture for one that
 * matches nothing. init() copies the original filter beforehand, so that loading a state with
 * contact on can put it back.
 */
#include "objects/ruins/ColoumnHolder.h"

#include "app/services/Logger.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_body.h>

bool ColoumnHolder::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_noContactFilter.categoryBits = 0;
	_noContactFilter.maskBits = 0;
	_noContactFilter.groupIndex = 0;
	if (b2Fixture* fixture = firstFixture())
		_contactFilter = fixture->GetFilterData();
	else
		Logger::getInstance()->log("ColoumnHolder " + getName() + " has no main body fixture");
	return true;
}

int ColoumnHolder::getType()
{
	return ObjectType::ColoumnHolder;
}

b2Fixture* ColoumnHolder::firstFixture() const
{
	// getMainBody() isn't const, hence the cast; the fixture is looked up on each call and is null
	// without a body.
	b2Body* body = const_cast<ColoumnHolder*>(this)->getMainBody();
	return body ? body->GetFixtureList() : nullptr;
}

void ColoumnHolder::disableContact()
{
	// The flag is set even without a fixture, so a save still records that contact was switched
	// off.
	_disableContact = true;
	if (b2Fixture* fixture = firstFixture())
		fixture->SetFilterData(_noContactFilter);
}

ObjectState* ColoumnHolder::save()
{
	Json::Value state(Json::objectValue);
	state["_disableContact"] = _disableContact;
	return new ObjectState(state, &getStateKey());
}

bool ColoumnHolder::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	// Only a real boolean true counts; a missing or differently typed value reads as false and
	// restores contact.
	_disableContact = value.isObject() && value["_disableContact"].isBool() && value["_disableContact"].asBool();
	if (!_disableContact)
		if (b2Fixture* fixture = firstFixture())
			fixture->SetFilterData(_contactFilter);
	return true;
}
