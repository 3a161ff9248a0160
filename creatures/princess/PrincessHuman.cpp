/*
 * Plays the human princess's animations on request and turns their events and endings into sounds,
 * particles and callbacks. The setters go through enterState, which ignores a request for the
 * state already held. Falling is the one state that moves on by itself: when its animation ends
 * she lies down. The end of the transformation is reported, but the state stays until another
 * setter is called.
 */
#include "creatures/princess/PrincessHuman.h"

#include "creatures/common/CreatureLog.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "platform/skeleton/Event.h"
#include "view/parallax/ParallaxJson.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SkeletonAnimationBody.h"

namespace
{
// The order must match the State enum, since stateOfName returns the index: "Wait" is entry 4 and
// so State 4.
const char* const kAnimations[] = {"Lie", "Falling", "Cry", "Transformation", "Wait"};

void start(BaseSound* sound)
{
	if (sound)
		sound->start();
}
} // namespace

PrincessHuman::PrincessHuman() = default;

PrincessHuman::~PrincessHuman()
{
	if (_skeleton)
	{
		// Both listeners capture this, so they must not stay on the skeleton after her.
		_skeleton->setCompleteListener(nullptr);
		_skeleton->setEventListener(nullptr);
	}
}

int PrincessHuman::stateOfName(const std::string& name)
{
	// NoState is 5, the number of names, so it serves as the loop's bound and as the answer for an
	// unknown name.
	for (int i = 0; i < NoState; ++i)
		if (name == kAnimations[i])
			return i;
	return NoState;
}

bool PrincessHuman::init()
{
	if (!DefaultWorldObject::init())
		return false;
	const Json::Value& properties = getCustomProperties();
	if (properties.isObject() && properties.isMember("State"))
		_state = stateOfName(parallaxjson::readString(properties, "State", "NONE"));
	return true;
}

bool PrincessHuman::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("Princess");
	_dust = findParticles("Dust");
	_transformationParticles = findParticles("Transformation");
	_startFallingSound = createSound(SoundId::PRINCESS_START_FALLING, false);
	_landingSound = createSound(SoundId::PRINCESS_LANDING, false);
	_impactSound = createSound(SoundId::PRINCESS_IMPACT, false);
	_crackSound = createSound(SoundId::PRINCESS_CRACK, false);
	if (!_skeleton)
	{
		CreatureLog::missingPart("PrincessHuman", getName(), "skeleton Princess");
		// Without a skeleton no listeners are set, so the handlers below may use _skeleton
		// unchecked.
		return true;
	}
	// Blends all 20 ordered pairs of different animations, so any state can follow any other
	// smoothly.
	for (const char* from : kAnimations)
		for (const char* to : kAnimations)
			if (from != to)
				_skeleton->setMix(from, to, 0.2f);
	_skeleton->setCompleteListener([this](int, int) { onAnimationComplete(); });
	_skeleton->setEventListener([this](int, const skeleton::Event* event) {
		if (event)
			onAnimationEvent(event->getName());
	});
	// These are the five names onAnimationEvent handles; keep the two in step.
	for (const char* event : {"crack", "impact", "SOUND_PRINCESS_FALL", "landing", "start_transformation"})
		_skeleton->expectEvent(event);
	setCryState();
	return true;
}

int PrincessHuman::getType()
{
	// The type list does not name the human form; its number is fixed by the scene files.
	return 216;
}

void PrincessHuman::enterState(int state, const char* animation, bool loop)
{
	if (_state == state)
		return;
	// Recorded even without a skeleton, so getState still answers with the last request.
	_state = state;
	if (_skeleton)
		_skeleton->setAnimation(0, animation, loop);
}

void PrincessHuman::setFallingState()
{
	enterState(Falling, "Falling", false);
}

void PrincessHuman::setCryState()
{
	enterState(Cry, "Cry", true);
}

void PrincessHuman::setTransformationState()
{
	enterState(Transformation, "Transformation", false);
}

void PrincessHuman::setWaitState()
{
	enterState(Wait, "Wait", true);
}

void PrincessHuman::onAnimationComplete()
{
	// Lie, Cry and Wait loop, and their completions pass through here without effect.
	if (_state == Falling)
	{
		// The state and animation change before the callback, so a setter called from
		// landedCallback takes hold and is not overwritten by Lie.
		_state = Lie;
		_skeleton->setAnimation(0, "Lie", true);
		if (landedCallback)
			landedCallback();
	}
	else if (_state == Transformation && transformationEndCallback)
		transformationEndCallback();
}

void PrincessHuman::onAnimationEvent(const std::string& name)
{
	if (name == "crack")
		start(_crackSound);
	else if (name == "impact")
		start(_impactSound);
	else if (name == "SOUND_PRINCESS_FALL")
	{
		// No sound is played here; the callback, if set, decides what happens.
		if (fallSoundCallback)
			fallSoundCallback();
	}
	else if (name == "landing")
	{
		if (_startFallingSound)
			_startFallingSound->stop();
		start(_landingSound);
		// Dust rises at the landing event inside the fall animation, whereas landedCallback waits
		// for that animation to end.
		if (_dust)
			_dust->resetSystem();
	}
	else if (name == "start_transformation")
	{
		if (_transformationParticles)
			_transformationParticles->resetSystem();
		// Marks a point within the animation; its end is reported separately by
		// onAnimationComplete.
		if (transformationStartCallback)
			transformationStartCallback();
	}
}
