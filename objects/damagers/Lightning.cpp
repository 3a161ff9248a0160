/*
 * Alternates between an idle pose and a strike, which starts from the timer, a direct call or a
 * loaded save. The end of the strike animation brings it back to waiting. Its damage object is
 * handed out in both states, with the amount telling them apart.
 */
#include "objects/damagers/Lightning.h"

#include "app/services/Logger.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "objects/damagers/LightningDamageInfo.h"
#include "world/damage/AttackFixtureCheck.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/entities/EntityManager.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

bool Lightning::init()
{
	if (!DefaultWorldObject::init())
		return false;
	AttackFixtureCheck::check(*this);
	return true;
}

bool Lightning::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("Lightning");
	if (_skeleton)
		_skeleton->setCompleteListener([this](int, int) {
			// Wait is a one-shot animation too; without this check its end could start it over
			// again and again.
			if (_state == State::Lighting)
				setWait();
		});
	else
		Logger::getInstance()->log("Lightning " + getName() + " has no skeleton Lightning");
	_thunder = createSound(SoundId::THUNDER, false);
	setWait();
	EntityManager::getInstance()->add(this);
	return true;
}

int Lightning::getType()
{
	return ObjectType::Lightning;
}

void Lightning::setWait()
{
	_state = State::Wait;
	if (_skeleton)
		_skeleton->setAnimation(0, "Wait", false);
}

void Lightning::setLighting()
{
	_state = State::Lighting;
	if (_skeleton)
		_skeleton->setAnimation(0, "Lighting", false);
	if (_thunder)
		_thunder->start();
	// Strikes asked for from outside also restart the count, so the next automatic one is a full
	// interval away.
	_timer = 0.0f;
}

void Lightning::fixedUpdate(float step)
{
	if (!doThunder)
		return;
	// Time counts only while doThunder is set; switching it off freezes the count. At 9.99 a step
	// of 0.02 gives 10.01 and strikes, and the extra 0.01 is dropped.
	_timer += step;
	if (_timer >= kStrikeInterval)
		setLighting();
}

DamageInfo* Lightning::getDamageInfo(DamageItem*)
{
	return new LightningDamageInfo(this, _state == State::Lighting ? 1.0f : 0.0f);
}

ObjectState* Lightning::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	state["DoThunder"] = doThunder;
	return new ObjectState(state, &getStateKey());
}

bool Lightning::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject())
		return true;
	if (value["State"].isInt())
	{
		const int saved = value["State"].asInt();
		if (saved == 1)
			setLighting();
		else if (saved == 0)
			setWait();
	}
	// Unlike the state, a missing flag is not left alone but turns thunder off.
	doThunder = value["DoThunder"].isBool() && value["DoThunder"].asBool();
	_timer = 0.0f;
	return true;
}
