/*
 * Plays the lift's rise and lets the events inside that animation time the rest. activate starts
 * the animation and the dive sound; its events then call the level's grabCallback and start
 * further sounds, and its end returns the lift to Down. The rumble, crack and ground-hit sounds
 * are only made here and handed out for others to play. A save carries no data, so a load leaves
 * the state unchanged.
 */
#include "objects/setpieces/SpineLift.h"

#include "app/services/Logger.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "platform/skeleton/Event.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"
#include "world/properties/BodyUserData.h"

#include <box2d/b2_body.h>

bool SpineLift::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_mainBody = getMainBody();
	if (!_mainBody)
		Logger::getInstance()->log("SpineLift " + getName() + " has no MainBody");
	return true;
}

bool SpineLift::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("Animation");
	// Set before the listeners are attached, so the lift has its resting pose from the start.
	setDown();
	if (_skeleton)
	{
		_skeleton->setCompleteListener([this](int, int) { onAnimationComplete(); });
		_skeleton->setEventListener([this](int, const skeleton::Event* event) {
			if (event)
				onSpineEvent(event->getName());
		});
		for (const char* event : {"grab", "start_move_down", "start_close"})
			_skeleton->expectEvent(event);
	}
	else
		Logger::getInstance()->log("SpineLift " + getName() + " has no skeleton Animation");
	_rumbleSound = createSoundOnBody(_mainBody, SoundId::SPINE_LIFT_RUMBLE, false);
	_crackSound = createSoundOnBody(_mainBody, SoundId::SPINE_LIFT_CRACK, false);
	_diveSound = createSoundOnBody(_mainBody, SoundId::SPINE_LIFT_DIVE, false);
	_groundHitSound = createSoundOnBody(_mainBody, SoundId::SPINE_LIFT_GROUND_HIT, false);
	_closeSound = createSoundOnBody(_mainBody, SoundId::SPINE_LIFT_CLOSE, false);
	return true;
}

int SpineLift::getType()
{
	return ObjectType::SpineLift;
}

void SpineLift::setDown()
{
	_state = State::Down;
	if (_skeleton)
		_skeleton->setAnimation(0, "Down", false);
}

void SpineLift::activate()
{
	_state = State::Active;
	if (_skeleton)
		_skeleton->setAnimation(0, "Active", false);
	if (_diveSound)
		_diveSound->start();
}

void SpineLift::onAnimationComplete()
{
	// Down is played without looping and ends here too; the check keeps it from being restarted
	// each time it finishes.
	if (_state == State::Active)
		setDown();
}

void SpineLift::onSpineEvent(const std::string& name)
{
	if (name == "grab")
	{
		// The spine takes the hero up out of the level. The level starts it, not the player, so
		// the play report counts no use of it.
		if (grabCallback)
			grabCallback();
	}
	else if (name == "start_move_down")
	{
		// activate has already started this sound once; the event starts it again for the way
		// down.
		if (_diveSound)
			_diveSound->start();
	}
	else if (name == "start_close")
	{
		if (_closeSound)
			_closeSound->start();
	}
}

void SpineLift::setPosition(const b2Vec2& position, float angle)
{
	if (!_mainBody)
		return;
	// The order matters: the body moves first, then its interpolation is reset to the new place,
	// and only then is the skeleton updated with the full factor 1, so that it is drawn there at
	// once.
	_mainBody->SetTransform(position, angle);
	if (BodyUserData* data = BodyUserData::of(_mainBody))
		resetBodyInterpolation(data);
	if (_skeleton)
		_skeleton->interpolationUpdate(1.0f);
}

ObjectState* SpineLift::save()
{
	// An empty object under the lift's key; load accepts it without reading it.
	return new ObjectState(Json::Value(Json::objectValue), &getStateKey());
}
