/*
 * Shows or hides a dynamite sprite and plays the effects of its blast on request. setHasDynamite()
 * keeps the sprite and the saved flag in step, while explode() changes neither. The rumble exists
 * only after createView(), and the burst needs particles handed over by setExplosionParticles().
 */
#include "objects/explosives/DynamitePlace.h"

#include "media/sound/SoundIds.h"
#include "media/vibration/ControllerVibration.h"
#include "view/particles/PhysicsParticles.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SpriteBodyImage.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include <box2d/box2d.h>

bool DynamitePlace::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_mainBody = getBodyInfo("MainBody").first;
	_explosionBody = getBodyInfo("Explosion").first;
	return true;
}

bool DynamitePlace::createView()
{
	DefaultWorldObject::createView();
	_place = findSprite("DynamitePlace");
	_dynamite = findSprite("Dynamite");
	_electricSparks = findParticles("ElectricSparks");
	// A new view starts without a stick; load() can put it back afterwards.
	setHasDynamite(false);
	if (b2Body* body = getMainBody())
		_vibration = createVibrationOnBody(body, 1.0f, false, 100.0f, 1000.0f, 100.0f, 1000.0f);
	return true;
}

int DynamitePlace::getType()
{
	return ObjectType::DynamitePlace;
}

void DynamitePlace::setHasDynamite(bool hasDynamite)
{
	if (_dynamite)
		_dynamite->setVisible(hasDynamite);
	// Kept even when the sprite is missing, so save() still records the right value.
	_hasDynamite = hasDynamite;
}

void DynamitePlace::explode()
{
	playSound(SoundId::DYNAMITE_EXPLOSION, true);
	if (_vibration)
		_vibration->start();
	if (_explosionParticles && _explosionBody)
	{
		// The burst takes the Explosion body's position and angle at this moment, so it follows a
		// body that has moved.
		_explosionParticles->setPosition(_explosionBody->GetPosition(), _explosionBody->GetAngle());
		_explosionParticles->emit(1.0f);
	}
}

ObjectState* DynamitePlace::save()
{
	Json::Value state(Json::objectValue);
	state["HasDynamite"] = _hasDynamite;
	return new ObjectState(state, &getStateKey());
}

bool DynamitePlace::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	// Without a boolean entry the present flag and sprite stay as they are.
	if (value.isObject() && value["HasDynamite"].isBool())
		setHasDynamite(value["HasDynamite"].asBool());
	return true;
}
