/*
 * Plays a waiting loop and, when giveBirth is called, a birth whose effects are timed by the
 * animation itself. The skeleton's events reach onAnimationEvent, which starts the sounds, calls
 * onBirth and releases the used items; the completion listener then returns the state to Wait.
 * init finds the bodies and createView the skeleton and sounds, so both come before giveBirth.
 */
#include "objects/receivers/Womb.h"

#include "app/helpers/SpineBoneHelpers.h"
#include "app/services/Logger.h"
#include "level/world/BaseLevelWorld.h"
#include "level/world/LayerNames.h"
#include "media/sound/BaseSound.h"
#include "platform/skeleton/Event.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_body.h>

bool Womb::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_mainBody = getMainBody();
	_birthPlace = getBodyInfo("BirthPlace").first;
	if (!_birthPlace)
		Logger::getInstance()->log("Womb " + getName() + " has no BirthPlace body");
	const Json::Value& properties = getCustomProperties();
	if (properties.isObject() && properties.isMember("State"))
	{
		const Json::Value& value = properties["State"];
		const std::string name = value.isString() ? value.asString() : std::string();
		// A word other than these two, or a value that is not a string, gives None.
		_state = name == "Wait" ? WombState::Wait : name == "GiveBirth" ? WombState::GiveBirth : WombState::None;
	}
	return true;
}

bool Womb::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("Womb");
	_dropSound = createSound("WOMB_BLOOD_DROP", false);
	_birthSound = createSound("WOMB_GIVE_BIRTH", false);
	if (!_skeleton)
	{
		Logger::getInstance()->log("Womb " + getName() + " has no skeleton Womb");
		return true;
	}
	_skeleton->setMix("Wait", "GiveBirth", 0.2f);
	_skeleton->setMix("GiveBirth", "Wait", 0.2f);
	_skeleton->setCompleteListener([this](int, int) {
		// Only a completed birth goes back to Wait; completions of the Wait loop are ignored, so
		// it is not restarted.
		if (_state == WombState::GiveBirth)
			setWait();
	});
	_skeleton->setEventListener([this](int, const skeleton::Event* event) { onAnimationEvent(event); });
	for (const char* event : {"drop", "birth"})
		_skeleton->expectEvent(event);
	if (_state != WombState::Wait)
		setWait();
	return true;
}

int Womb::getType()
{
	return ObjectType::Womb;
}

ObjectState* Womb::save()
{
	// The saved value is null and load reads nothing, so a birth under way is not kept.
	return new ObjectState(Json::Value(), &getStateKey());
}

void Womb::setWait()
{
	_state = WombState::Wait;
	if (_skeleton)
		_skeleton->setAnimation(0, "Wait", true);
}

void Womb::giveBirth()
{
	_state = WombState::GiveBirth;
	// The animation is set to loop, yet one call gives one birth, because the completion listener
	// switches to Wait after the first pass.
	if (_skeleton)
		_skeleton->setAnimation(0, "GiveBirth", true);
}

void Womb::onAnimationEvent(const skeleton::Event* event)
{
	if (!event)
		return;
	const std::string& name = event->getName();
	if (name == "drop")
	{
		if (_dropSound)
			_dropSound->start();
	}
	else if (name == "birth")
	{
		if (_birthSound)
			_birthSound->start();
		// The hook needs the birth place, but the release below does not: it uses the gut bone and
		// the main body.
		if (onBirth && _birthPlace)
			onBirth(_birthPlace->GetPosition(), _birthPlace->GetAngle());
		releaseAtGut();
	}
}

void Womb::releaseAtGut()
{
	const skeleton::Bone* gut = _skeleton ? _skeleton->findBone("gut") : nullptr;
	BaseLevelWorld* world = getWorld();
	// If one of these is absent, the method ends without releasing the used items.
	if (!gut || !world || !_mainBody)
		return;
	const engine::Vec2 at = spineBoneBodyPosition(_skeleton, gut, world->getLayer(LayerNames::kMainLayer));
	// The position follows the animated bone while the angle is the main body's.
	releaseUsedItems(at.x, at.y, _mainBody->GetAngle());
}
