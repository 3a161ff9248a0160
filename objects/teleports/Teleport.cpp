/*
 * Carries a traveller from one pad to another, paced by named events from the skeleton animation.
 * A touch on an idle pad stores the traveller on both pads and plays the taking-in animation. The
 * start event checks that the traveller is still on the pad and takes it in; the later event has
 * the destination move it to its own exit and play the letting-out animation. The start event must
 * come first, since it sets the flag that the later one tests. Each pad returns to idle by itself
 * after a delay.
 */
#include "objects/teleports/Teleport.h"

#include "app/helpers/TimeIncreaser.h"
#include "app/services/Logger.h"
#include "content/WorldContent.h"
#include "level/acts/ActsHandler.h"
#include "level/acts/ConditionAct.h"
#include "level/acts/DelayAct.h"
#include "level/acts/SequenceAct.h"
#include "level/acts/SimpleAct.h"
#include "level/world/BaseLevelWorld.h"
#include "media/sound/BaseSound.h"
#include "platform/skeleton/Event.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/entities/EntityManager.h"
#include "world/objects/ObjectType.h"
#include "world/objects/TeleportableObject.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <json/value.h>

namespace
{
constexpr float kAuraRiseTime = 0.2f;
constexpr float kAuraFallTime = 0.3f;
constexpr float kIdleDelay = 2.0f;

void startSound(BaseSound* sound)
{
	if (sound)
		sound->start();
}
} // namespace

// The ramps are created once and kept, because the acts hold raw pointers to them; the real range
// and duration are passed in at each start.
Teleport::Teleport()
	: _inAuraRamp(std::make_unique<TimeIncreaser>(0.0f, 0.0f, 0.0f))
	, _outAuraRamp(std::make_unique<TimeIncreaser>(0.0f, 0.0f, 0.0f))
{
}

Teleport::~Teleport() = default;

bool Teleport::init()
{
	const bool ok = DefaultWorldObject::init();
	_mainBody = getMainBody();
	_exitBody = getBodyByName("TeleportBodyIn");
	const Json::Value& properties = getCustomProperties();
	// A missing or non-integer id leaves _destinationId at -1, which createView reads as no
	// destination.
	if (properties.isObject() && properties["DestinationTeleportId"].isInt())
		_destinationId = properties["DestinationTeleportId"].asInt();
	return ok;
}

bool Teleport::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("TeleportImage");
	if (_skeleton)
	{
		const char* animations[] = {"TeleportOut", "TeleportIn", "Off"};
		for (const char* from : animations)
			for (const char* to : animations)
				if (from != to)
					_skeleton->setMix(from, to, 0.2f);
		_skeleton->setEventListener([this](int, const skeleton::Event* event) {
			if (event)
				onSpineEvent(event->getName());
		});
		for (const char* event : {"teleporting_out", "teleporting_in", "start_teleporting_in", "start_teleporting_out"})
			_skeleton->expectEvent(event);
		_skeleton->setCompleteListener([this](int, int) { onAnimationComplete(); });
	}
	else
	{
		Logger::getInstance()->log("Teleport " + getName() + " has no skeleton TeleportImage; it never starts");
	}
	_inBurst = findParticles("TeleportIn");
	_outBurst = findParticles("TeleportOut");
	_inAura = findParticles("TeleportInAura");
	_outAura = findParticles("TeleportOutAura");
	// Keeps each aura's authored emission rate as the peak for its ramps, then sets the rate to 0
	// so that the aura emits nothing until a ramp raises it.
	for (auto aura : {std::make_pair(_inAura, &_inAuraRate), std::make_pair(_outAura, &_outAuraRate)})
	{
		if (!aura.first)
			continue;
		*aura.second = aura.first->getEmissionRate();
		aura.first->setEmissionRate(0.0f);
	}
	WorldContent* content = getWorld() ? getWorld()->getWorldContent() : nullptr;
	// The link is one-way: the destination need not name this pad back. An object that is not a
	// Teleport gives null here, and onObjectEnter then refuses travellers.
	if (_destinationId != -1 && content)
		_destination = dynamic_cast<Teleport*>(content->findObjectByTypeAndId(_destinationId, "Teleport"));
	if (!_destination)
		Logger::getInstance()->log("Teleport " + getName() + " has no destination teleport " +
		                           std::to_string(_destinationId) + "; it never starts");
	// _state is still NotShown on the first call, which lets setIdle past its own guard to start
	// the Off animation. This pad and its destination must both have got here before a touch
	// counts.
	setIdle();
	if (_mainBody)
	{
		_chargeSound = createSoundOnBody(_mainBody, "TELEPORT_CHARGE", false);
		_inSound = createSoundOnBody(_mainBody, "TELEPORT_IN", false);
		_outSound = createSoundOnBody(_mainBody, "TELEPORT_OUT", false);
	}
	if (ActsHandler* acts = getActsHandler())
		EntityManager::getInstance()->add(acts);
	return true;
}

int Teleport::getType()
{
	return ObjectType::Teleport;
}

void Teleport::setIdle()
{
	if (_state == Idle)
		return;
	_state = Idle;
	if (_skeleton)
		_skeleton->setAnimation(0, "Off", true);
}

void Teleport::onObjectEnter(TeleportableObject* traveller, b2Fixture* fixture)
{
	// Requiring the destination to be idle as well keeps a new traveller from replacing the one a
	// busy pad is handling.
	if (!traveller || !_skeleton || !_destination || _state != Idle || _destination->_state != Idle ||
	    !traveller->canTeleport())
		return;
	_traveller = traveller;
	// The fixture stays on this pad, whose body the overlap test uses; the destination needs just
	// the traveller.
	_travellerFixture = fixture;
	_destination->_traveller = traveller;
	startTeleportIn();
}

void Teleport::rampAura(ParticlesBody* aura, TimeIncreaser* ramp, float from, float to, float duration,
                        ParticlesBody* burst)
{
	runAct(new SequenceAct({new SimpleAct([ramp, from, to, duration]() { ramp->start(duration, from, to); }),
	                        new ConditionAct([aura, ramp, burst](float dt) {
		                        // The rate is written before the end is tested, so the ramp's last
		                        // value is applied too, and the burst goes off after it.
		                        ramp->update(dt);
		                        if (aura)
			                        aura->setEmissionRate(ramp->getValue());
		                        if (ramp->isRunning())
			                        return false;
		                        if (burst)
			                        burst->resetSystem();
		                        return true;
	                        })}));
}

void Teleport::startTeleportIn()
{
	_state = TakingIn;
	// Cleared for each run. If the traveller steps off before the start event it stays false, and
	// the destination is not started.
	_takenIn = false;
	if (_skeleton)
		_skeleton->setAnimation(0, "TeleportIn", false);
	if (_inAura)
		_inAura->resetSystem();
	startSound(_chargeSound);
	rampAura(_inAura, _inAuraRamp.get(), 0.0f, _inAuraRate, kAuraRiseTime, nullptr);
}

void Teleport::startTeleportOut()
{
	_state = LettingOut;
	if (_skeleton)
		_skeleton->setAnimation(0, "TeleportOut", false);
	if (_outAura)
		_outAura->resetSystem();
	startSound(_chargeSound);
	// This pad lets out the traveller it was handed, at its own exit, whoever sent it.
	if (_traveller && _exitBody)
		_traveller->moveTo(_exitBody->GetPosition().x, _exitBody->GetPosition().y, _exitBody->GetAngle());
	rampAura(_outAura, _outAuraRamp.get(), 0.0f, _outAuraRate, kAuraRiseTime, nullptr);
}

bool Teleport::travellerInside() const
{
	// Tests a single pair of fixtures: the head of the body's list, which in Box2D is the one
	// created last, against the fixture that touched the pad. The real shapes are compared, not
	// their bounding boxes.
	b2Fixture* pad = _mainBody ? _mainBody->GetFixtureList() : nullptr;
	if (!pad || !_travellerFixture)
		return false;
	return b2TestOverlap(pad->GetShape(), 0, _travellerFixture->GetShape(), 0, _mainBody->GetTransform(),
	                     _travellerFixture->GetBody()->GetTransform());
}

void Teleport::onSpineEvent(const std::string& name)
{
	if (name == "teleporting_out")
	{
		if (_outAura)
			_outAura->stopSystem();
	}
	else if (name == "teleporting_in")
	{
		if (_inAura)
			_inAura->stopSystem();
		// When the traveller got away or is no longer teleporting, the run ends here and this pad
		// just goes back to idle.
		if (_traveller && _traveller->isTeleporting() && _takenIn && _destination)
			_destination->startTeleportOut();
	}
	else if (name == "start_teleporting_in")
	{
		// The hook runs before the overlap test, so a traveller it moves is tested at the new
		// place.
		if (inStartHook)
			inStartHook();
		if (_traveller && travellerInside())
		{
			_takenIn = true;
			_traveller->teleportIn();
		}
		startSound(_inSound);
		// The aura fades and the burst goes off even when nobody was taken in.
		rampAura(_inAura, _inAuraRamp.get(), _inAuraRate, 0.0f, kAuraFallTime, _inBurst);
	}
	else if (name == "start_teleporting_out")
	{
		if (outStartHook)
			outStartHook();
		if (_traveller)
			_traveller->teleportOut();
		startSound(_outSound);
		rampAura(_outAura, _outAuraRamp.get(), _outAuraRate, 0.0f, kAuraFallTime, _outBurst);
	}
}

void Teleport::onAnimationComplete()
{
	// The looping Off animation may complete too, and this check keeps it from queuing more acts.
	// The pad stays busy until the delay has passed, so a traveller let out here cannot be sent on
	// at once.
	if (_state != LettingOut && _state != TakingIn)
		return;
	runAct(new SequenceAct({new DelayAct(kIdleDelay), new SimpleAct([this]() { setIdle(); })}));
}
