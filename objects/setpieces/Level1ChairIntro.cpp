/*
 * Plays one of three skeleton animations for the chair and reports when the standing-up one has
 * ended. The level script picks a pose through the set methods, which all go through play so that
 * the state and the animation change together. Without its skeleton the chair still tracks its
 * state, but onStoodUp is not called.
 */
#include "objects/setpieces/Level1ChairIntro.h"

#include "app/services/Logger.h"
#include "platform/skeleton/Event.h"
#include "world/display/SkeletonAnimationBody.h"

namespace
{
constexpr int kLevel1ChairIntroType = 85;
const char* const kAnimations[] = {"EmptyChair", "Sit", "StandUp"};
} // namespace

bool Level1ChairIntro::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("imageChair");
	if (!_skeleton)
	{
		Logger::getInstance()->log("Level1ChairIntro " + getName() + " has no skeleton imageChair");
		return true;
	}
	for (const char* from : kAnimations)
		for (const char* to : kAnimations)
			if (from != to)
				_skeleton->setMix(from, to, 0.2f);
	_skeleton->setCompleteListener([this](int, int) {
		// One listener serves all three animations, so the state tells which one ended. onStoodUp
		// is read at that moment and may be set after the view is made.
		if (_state == ChairState::StandUp && onStoodUp)
			onStoodUp();
	});
	_skeleton->setEventListener([this](int, const skeleton::Event* event) {
		if (event && event->getName() == "creak")
			playSound("CHAIR_CREAK", true);
	});
	_skeleton->expectEvent("creak");
	return true;
}

int Level1ChairIntro::getType()
{
	return kLevel1ChairIntroType;
}

void Level1ChairIntro::play(ChairState state, const char* animation, bool loop)
{
	_state = state;
	if (_skeleton)
		_skeleton->setAnimation(0, animation, loop);
}

void Level1ChairIntro::setEmpty()
{
	play(ChairState::EmptyChair, "EmptyChair", true);
}

void Level1ChairIntro::setSitting()
{
	play(ChairState::Sit, "Sit", true);
}

void Level1ChairIntro::setStandUp()
{
	play(ChairState::StandUp, "StandUp", false);
}
