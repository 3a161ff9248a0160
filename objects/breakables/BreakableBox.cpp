#include "objects/breakables/BreakableBox.h"

#include "world/damage/DamageInfo.h"
#include "app/helpers/GeometryHelpers.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include "engine/base/RandomHelper.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <cmath>

namespace
{
// Points a second, as the picture measures: in metres a second (16 at 20 points a metre) the pieces
// scatter round the box. Taken as metres a second they left the planet, or came down on what
// the level needs clear.
constexpr float kPush = 320.0f;
constexpr float kBreakableBoxFullTurn = 6.2831853f;
}

int BreakableBox::getType()
{
	return ObjectType::BreakableBox;
}

void BreakableBox::takeDamage(DamageInfo* info)
{
	if (info && info->getDamage() > 0.0f)
		breakApart();
}

void BreakableBox::breakApart()
{
	if (_broken)
		return;
	for (const auto& joint : getJoints())
		if (joint.first)
			destroyJoint(joint.first);
	for (const auto& entry : getFixtureMap())
		entry.first->SetSensor(false);
	for (const auto& body : getBodies())
	{
		if (!body.first)
			continue;
		// The sines of two random angles: a spread of directions and strengths.
		const float a1 = engine::RandomHelper::random_real(0.0f, kBreakableBoxFullTurn);
		const float a2 = engine::RandomHelper::random_real(0.0f, kBreakableBoxFullTurn);
		if (body.first->GetType() != b2_dynamicBody)
			continue;
		const engine::Vec2 push = pixelsToMeters(kPush * std::sin(a1), kPush * std::sin(a2));
		body.first->SetAwake(true);
		body.first->SetLinearVelocity(body.first->GetLinearVelocity() + b2Vec2(push.x, push.y));
	}
	_broken = true;
	if (onBroken)
		onBroken(this);
}

ObjectState* BreakableBox::save()
{
	Json::Value state(Json::objectValue);
	state["_isDestroyed"] = _broken;
	return new ObjectState(state, &getStateKey());
}

bool BreakableBox::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject())
		return true;
	_broken = value["_isDestroyed"].isBool() && value["_isDestroyed"].asBool();
	if (!_broken)
		for (const auto& entry : getFixtureMap())
			entry.first->SetSensor(true);
	return true;
}
