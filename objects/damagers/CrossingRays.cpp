/*
 * Ties a damage switch to a particle effect. Both the level and load() go through setEnabled(), so
 * the flag that getDamageInfo() reads and the visible rays change together.
 */
#include "objects/damagers/CrossingRays.h"

#include "world/damage/AttackFixtureCheck.h"
#include "world/damage/TypedDamageInfo.h"
#include "world/damage/DamageType.h"
#include "world/display/ParticlesBody.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

bool CrossingRays::init()
{
	if (!DefaultWorldObject::init())
		return false;
	AttackFixtureCheck::check(*this);
	return true;
}

bool CrossingRays::createView()
{
	DefaultWorldObject::createView();
	_particles = findParticles("Particles");
	return true;
}

int CrossingRays::getType()
{
	return ObjectType::CrossingRays;
}

void CrossingRays::setEnabled(bool enabled)
{
	// Stored before the particle check, so damage follows the switch even when the scene has no
	// particles or createView() has not run yet.
	_enabled = enabled;
	if (!_particles)
		return;
	if (enabled)
		_particles->resetSystem();
	else
		_particles->stopSystem();
}

DamageInfo* CrossingRays::getDamageInfo(DamageItem*)
{
	return _enabled ? new TypedDamageInfo(DamageType::CrossingRaysDamageInfo) : nullptr;
}

ObjectState* CrossingRays::save()
{
	Json::Value state(Json::objectValue);
	state["Enabled"] = _enabled;
	return new ObjectState(state, &getStateKey());
}

bool CrossingRays::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	// A save without a boolean flag leaves the current setting alone.
	if (value.isObject() && value["Enabled"].isBool())
		setEnabled(value["Enabled"].asBool());
	return true;
}
