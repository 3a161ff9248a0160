/*
 * Runs the lighthouse as a small state machine driven by its skeleton: the level starts a state,
 * and the end of the animation decides what follows. A birth raises dust and sounds the horn, then
 * passes into the working loop, which can give way to a flash. Events inside the animations
 * restart the light particles, sound the horn and report the falling tree. Missing particles or
 * callbacks are skipped, but without the skeleton no state follows by itself.
 */
#include "objects/setpieces/Lighthouse.h"

#include "app/services/Logger.h"
#include "platform/skeleton/Event.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SkeletonAnimationBody.h"

namespace
{
constexpr int kLighthouseType = 7;
// Kept in the order of the Particle enum, since one index is used for both: DustLeft is 2 and
// finds the third name.
const char* const kParticleNames[] = {"Dust", "DustIdle", "DustLeft", "DustRight", "Aura", "Light"};
} // namespace

bool Lighthouse::createView()
{
	DefaultWorldObject::createView();
	for (int i = 0; i < ParticleCount; ++i)
		_particles[static_cast<size_t>(i)] = findParticles(kParticleNames[i]);
	_skeleton = findSkeletonAnimation("Lighthouse");
	if (!_skeleton)
	{
		Logger::getInstance()->log("Lighthouse " + getName() + " has no skeleton Lighthouse");
		return true;
	}
	_skeleton->setMix("Working", "Flash", 0.2f);
	_skeleton->setMix("Tree", "Birth", 0.2f);
	_skeleton->setCompleteListener([this](int, int) { onComplete(); });
	_skeleton->setEventListener([this](int, const skeleton::Event* event) {
		if (!event)
			return;
		const std::string& name = event->getName();
		if (name == "onFinished")
			resetParticles(Light);
		else if (name == "horn")
			horn();
		else if (name == "onTreeFall" && onTreeFall)
			onTreeFall();
	});
	for (const char* event : {"onFinished", "horn", "onTreeFall"})
		_skeleton->expectEvent(event);
	return true;
}

int Lighthouse::getType()
{
	return kLighthouseType;
}

void Lighthouse::onComplete()
{
	switch (_state)
	{
	case LighthouseState::Birth:
		stopParticles(DustIdle);
		stopParticles(DustLeft);
		stopParticles(DustRight);
		// Working is set before the callback runs, so a state the level chooses in onBirthFinished
		// is not overwritten.
		setWorking();
		if (onBirthFinished)
			onBirthFinished();
		break;
	case LighthouseState::Flash:
		if (onFlashFinished)
			onFlashFinished();
		break;
	case LighthouseState::Working:
		// The flag is not cleared here: after the flash, another setWorking leads to a flash again
		// unless the level resets it.
		if (flashAfterWorking)
		{
			_state = LighthouseState::Flash;
			if (_skeleton)
				_skeleton->setAnimation(0, "Flash", false);
		}
		break;
	case LighthouseState::Tree:
		break;
	}
}

void Lighthouse::horn()
{
	playSound("LIGHTHOUSE_HORN", true);
	if (onHorn)
		onHorn();
}

void Lighthouse::resetParticles(Particle which)
{
	if (ParticlesBody* particles = _particles[static_cast<size_t>(which)])
		particles->resetSystem();
}

void Lighthouse::stopParticles(Particle which)
{
	if (ParticlesBody* particles = _particles[static_cast<size_t>(which)])
		particles->stopSystem();
}

void Lighthouse::setBirth()
{
	_state = LighthouseState::Birth;
	if (_skeleton)
	{
		_skeleton->setAnimation(0, "Birth", false);
		// A script waiting for the tree to fall waits on the rise.
		if (onTreeFall)
			_skeleton->expectEvent("Birth", "onTreeFall");
	}
	playSound("LIGHTHOUSE_APPEAR", true);
	// Called directly rather than left to the animation's event, so onHorn hears of the birth even
	// without a skeleton.
	horn();
	resetParticles(Dust);
	resetParticles(DustIdle);
	resetParticles(DustLeft);
	resetParticles(DustRight);
}

void Lighthouse::setTree()
{
	_state = LighthouseState::Tree;
	if (_skeleton)
		_skeleton->setAnimation(0, "Tree", true);
}

void Lighthouse::setWorking()
{
	_state = LighthouseState::Working;
	if (_skeleton)
		_skeleton->setAnimation(0, "Working", true);
}
