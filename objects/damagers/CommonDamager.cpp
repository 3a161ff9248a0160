/*
 * Deals a fixed hit of 1.0 on request and lets its bodies be switched on and off. The damage query
 * does not look at the active flag; it relies on disabled bodies making no contacts.
 */
#include "objects/damagers/CommonDamager.h"

#include "world/damage/AttackFixtureCheck.h"
#include "world/damage/DamageInfo.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_body.h>

bool CommonDamager::init()
{
	if (!DefaultWorldObject::init())
		return false;
	AttackFixtureCheck::check(*this);
	return true;
}

int CommonDamager::getType()
{
	return ObjectType::CommonDamager;
}

void CommonDamager::setActive(bool active)
{
	_active = active;
	// Box2D forbids SetEnabled while the world is stepping, so don't call this from a contact
	// callback.
	for (const BodyInfo& body : getBodies())
		if (body.first)
			body.first->SetEnabled(active);
}

DamageInfo* CommonDamager::getDamageInfo(DamageItem*)
{
	auto* info = new DamageInfo();
	info->damage = 1.0f;
	return info;
}

ObjectState* CommonDamager::save()
{
	Json::Value state(Json::objectValue);
	state["Active"] = _active;
	return new ObjectState(state, &getStateKey());
}

bool CommonDamager::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	// A missing or non-boolean flag keeps the current setting.
	if (value.isObject() && value["Active"].isBool())
		setActive(value["Active"].asBool());
	return true;
}
