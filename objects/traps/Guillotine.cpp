/*
 * Drives a blade through a single fall: drop() moves the state from Wait to Falling, and the end
 * of the Falling animation moves it to Down and calls onDown.
 */
#include "objects/traps/Guillotine.h"

#include "app/services/Logger.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/objects/ObjectType.h"

bool Guillotine::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("Guillotine");
	if (_skeleton)
		_skeleton->setCompleteListener([this](int, int) { onSpineAnimationComplete(); });
	else
		Logger::getInstance()->log("Guillotine " + getName() + " has no skeleton Guillotine");
	_state = State::Wait;
	if (_skeleton)
		_skeleton->setAnimation(0, "Wait", false);
	_fallSound = createSound(SoundId::GUILLOTINE_FALL, false);
	return true;
}

int Guillotine::getType()
{
	return ObjectType::Guillotine;
}

void Guillotine::drop()
{
	_state = State::Falling;
	if (_skeleton)
		_skeleton->setAnimation(0, "Falling", false);
	if (_fallSound)
		_fallSound->start();
}

void Guillotine::onSpineAnimationComplete()
{
	// The Wait animation completes too, so only a completion while falling may change the state
	// and tell the script.
	if (_state != State::Falling)
		return;
	_state = State::Down;
	if (_skeleton)
		_skeleton->setAnimation(0, "Down", false);
	if (onDown)
		onDown(this);
}
