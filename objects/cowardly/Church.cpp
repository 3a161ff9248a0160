/*
 * Runs a bell tower whose strokes are driven by its animation. ringBells loops "Bells", and the
 * skeleton's "ding" events reach onStroke, which calls the hooks and plays the sound. Without the
 * skeleton the state still changes, but no stroke follows.
 */
#include "objects/cowardly/Church.h"

#include "app/services/Logger.h"
#include "media/sound/SoundIds.h"
#include "platform/skeleton/Event.h"
#include "world/display/SkeletonAnimationBody.h"

#include <box2d/box2d.h>

namespace
{
constexpr int kChurchType = 111;
} // namespace

bool Church::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_body = getBodyInfo("MainBody").first;
	if (!_body)
		Logger::getInstance()->log("Church " + getName() + " has no MainBody");
	return true;
}

bool Church::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("Church");
	if (_skeleton)
	{
		_skeleton->setMix("Bells", "Wait", 0.5f);
		_skeleton->setMix("Wait", "Bells", 0.2f);
		_skeleton->setEventListener([this](int, const skeleton::Event* event) {
			if (event && event->getName() == "ding")
				onStroke();
		});
		_skeleton->expectEvent("ding");
	}
	else
	{
		Logger::getInstance()->log("Church " + getName() + " has no skeleton Church");
	}
	_aura = findParticles("Aura");
	_particlesNode = findParticles("Particles");
	_weakDust = findParticles("WeakDust");
	_strongDust = findParticles("StrongDust");
	setWait();
	return true;
}

int Church::getType()
{
	return kChurchType;
}

void Church::ringBells()
{
	_state = State::Bells;
	if (_skeleton)
		_skeleton->setAnimation(0, "Bells", true);
}

void Church::setWait()
{
	_state = State::Wait;
	if (_skeleton)
		_skeleton->setAnimation(0, "Wait", true);
}

// Both hooks are optional. The first runs before the count goes up, so there getStrokeCount()
// still excludes the current stroke; the second receives 1 on the first stroke.
void Church::onStroke()
{
	if (onBellStroke)
		onBellStroke();
	++_strokes;
	if (onBellStrokeCount)
		onBellStrokeCount(_strokes);
	if (_body)
		playSoundOnBody(_body, SoundId::CHURCH_BELL, true);
}

engine::Vec2 Church::getStimulusPosition()
{
	if (!_body)
		return engine::Vec2(0.0f, 0.0f);
	// The offset is in the body's own frame and turns with it: an upright tower at (10, 2) gives
	// (10, 17).
	const b2Vec2 top = _body->GetWorldPoint(b2Vec2(0.0f, 15.0f));
	return engine::Vec2(top.x, top.y);
}
