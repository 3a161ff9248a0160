/*
 * Moves a skeleton among four animations through play, which sets state and animation together.
 * Wait and Hang loop; Hanging and MovingBack run once, and the completion listener carries them
 * on, Hanging to Hang and MovingBack to Wait. createView ends in Hang.
 */
#include "objects/setpieces/Corpse.h"

#include "app/services/Logger.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/objects/ObjectType.h"

#include <string>

bool Corpse::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("Corpse");
	if (!_skeleton)
	{
		Logger::getInstance()->log("Corpse " + getName() + " has no skeleton Corpse");
		return true;
	}
	_skeleton->setMix("Hanging", "Hang", 0.2f);
	_skeleton->setMix("Hang", "MovingBack", 0.2f);
	_skeleton->setMix("Wait", "Hanging", 0.2f);
	_skeleton->setCompleteListener([this](int, int) {
		// A completion reported during Wait or Hang matches neither branch, so those loops go on
		// undisturbed.
		if (_state == CorpseState::Hanging)
			hang();
		else if (_state == CorpseState::MovingBack)
			setWait();
	});
	hang();
	return true;
}

int Corpse::getType()
{
	return ObjectType::Corpse;
}

void Corpse::play(CorpseState state, const char* animation, bool loop)
{
	// Set even without a skeleton, so getCorpseState still follows the calls.
	_state = state;
	if (_skeleton)
		_skeleton->setAnimation(0, animation, loop);
}

void Corpse::setWait()
{
	play(CorpseState::Wait, "Wait", true);
}

void Corpse::hang()
{
	play(CorpseState::Hang, "Hang", true);
}

void Corpse::setHanging()
{
	play(CorpseState::Hanging, "Hanging", false);
}

void Corpse::moveBack()
{
	play(CorpseState::MovingBack, "MovingBack", false);
}

void Corpse::setSkin(int n)
{
	if (_skeleton)
		_skeleton->setSkin("Skin_" + std::to_string(n));
}
