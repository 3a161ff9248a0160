/*
 * Cycles the box through its states with one skeleton animation for each. tryAppear draws the lot,
 * starts Wait and joins the EntityManager; fixedUpdate then counts the wait, leaves the manager
 * and starts Disappear. The skeleton's complete listener makes the last step to Gone, so
 * createView has to install it before the first appearance.
 */
#include "objects/setpieces/Tardis.h"

#include "app/services/Logger.h"
#include "engine/base/RandomHelper.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/entities/EntityManager.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

namespace
{
const char* const kTardisAnimations[] = {"Gone", "Disappear", "Wait"};
constexpr int kLuckyDraw = 2;
} // namespace

bool Tardis::createView()
{
	DefaultWorldObject::createView();
	const Json::Value& properties = getCustomProperties();
	if (properties.isObject() && properties.isMember("State"))
	{
		const Json::Value& value = properties["State"];
		const std::string name = value.isString() ? value.asString() : std::string();
		_state = name == "Gone"        ? TardisState::Gone
		         : name == "Disappear" ? TardisState::Disappear
		         : name == "Wait"      ? TardisState::Wait
		                               : TardisState::None;
	}
	_skeleton = findSkeletonAnimation("Tardis");
	if (!_skeleton)
	{
		Logger::getInstance()->log("Tardis " + getName() + " has no skeleton Tardis");
		return true;
	}
	// The looping animations complete again and again, so the state check lets only the end of
	// Disappear lead on to Gone.
	_skeleton->setCompleteListener([this](int, int) {
		if (_state == TardisState::Disappear)
			play(TardisState::Gone, "Gone", true);
	});
	// Both loops walk the same array, so comparing pointers is enough to skip a name paired with
	// itself; six ordered pairs get a blend.
	for (const char* from : kTardisAnimations)
		for (const char* to : kTardisAnimations)
			if (from != to)
				_skeleton->setMix(from, to, 0.2f);
	if (_state != TardisState::Gone)
		play(TardisState::Gone, "Gone", true);
	return true;
}

int Tardis::getType()
{
	return ObjectType::Tardis;
}

ObjectState* Tardis::save()
{
	return new ObjectState(Json::Value(), &getStateKey());
}

void Tardis::play(TardisState state, const char* animation, bool loop)
{
	_state = state;
	if (_skeleton)
		_skeleton->setAnimation(0, animation, loop);
}

void Tardis::tryAppear()
{
	if (engine::random(0, 5) != kLuckyDraw)
		return;
	if (_state != TardisState::Wait)
	{
		// Every appearance waits its whole time, not only the first.
		_waited = 0.0f;
		play(TardisState::Wait, "Wait", true);
	}
	EntityManager::getInstance()->add(this);
}

void Tardis::fixedUpdate(float step)
{
	// The step that passes the limit still only counts: with a wait of 6 and steps of 0.5, the
	// 13th call reaches 6.5 and the 14th starts the vanishing.
	if (_state == TardisState::Wait && _waited <= _waitTime)
	{
		_waited += step;
		return;
	}
	EntityManager::getInstance()->remove(this);
	if (_state != TardisState::Disappear)
		play(TardisState::Disappear, "Disappear", false);
}
