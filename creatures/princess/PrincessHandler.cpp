/*
 * Steers the princess on each update by the player's distance and side, sending her events and
 * moving through its own behaviour states. Waiting leads to Following, which may loop through
 * Vanishing, Hidden and Reappearing back to itself. Approaching is not entered from within but set
 * through setState; it leads to Transforming and then Idle. Callbacks let the owner of the scene
 * act along the way.
 */
#include "creatures/princess/PrincessHandler.h"

#include "creatures/common/CreatureEffects.h"
#include "creatures/princess/Princess.h"
#include "creatures/princess/PrincessEvent.h"
#include "engine/actions/ActionInterval.h"
#include "player/Player.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SkeletonAnimationBody.h"

#include <box2d/b2_body.h>

#include <cmath>

namespace
{
constexpr float kWalk3Distance = 4.0f;
constexpr float kWalk2Distance = 9.0f;
constexpr float kTeleportDistance = 25.0f;
constexpr float kTransformDistance = 1.4f;
// The player this far above or below her, and not far aside, is out of her reach.
constexpr float kAboveAside = 3.5f;
constexpr float kAboveHeight = 4.8f;
} // namespace

PrincessHandler::PrincessHandler(Princess* princess, Player* player)
	: CreatureBehaviourHandler("Handler", princess ? princess->getStateKey() : std::string()),
	  _princess(princess), _player(player)
{
}

void PrincessHandler::advancePhase()
{
	if (_phase >= 3)
		return;
	++_phase;
	// Calls made once the phase is 3 return above, so they cannot push the timeout back.
	if (_phase == 3)
		_phaseTime = 0.0f;
}

void PrincessHandler::send(int event)
{
	_princess->sendEvent(event, nullptr);
}

void PrincessHandler::sideStep(int side)
{
	send(side == 1 ? PrincessEvent::FaceLeft : PrincessEvent::FaceRight);
}

void PrincessHandler::update(float dt)
{
	if (!_princess || !_player || _princess->isInert())
		return;
	b2Body* mine = _princess->getMainBody();
	b2Body* theirs = _player->getMainBody();
	if (!mine || !theirs)
		return;
	const b2Vec2 offset = theirs->GetPosition() - mine->GetPosition();
	const float d = offset.Length();
	// Turned into her own frame, so side and height follow her body's tilt and not the world's
	// axes.
	const b2Vec2 local = b2MulT(mine->GetTransform().q, offset);
	const int side = local.x >= 0.0f ? 2 : 1;
	SkeletonAnimationBody* skeleton = _princess->getSkeleton();
	switch (_behaviourState)
	{
	case Waiting:
		send(PrincessEvent::Cry);
		_stateTime += dt;
		if (followUpdateCallback)
			followUpdateCallback();
		if (_stateTime >= waitDuration)
		{
			_princess->startSound(Princess::SighSound);
			_phaseTime = 0.0f;
			_behaviourState = Following;
			_followTime = 0.0f;
		}
		break;
	case Following:
		// The follow and phase timers stand still while the player is dead.
		if (_player->isDead())
		{
			send(PrincessEvent::Cry);
			break;
		}
		_followTime += dt;
		if (_phase == 3)
		{
			_phaseTime += dt;
			if (_phaseTime >= phaseTimeout)
			{
				if (phaseTimeoutCallback)
					phaseTimeoutCallback();
				// Set after the callback, so a state chosen inside it is overwritten; Transforming
				// ends the same way.
				_behaviourState = Idle;
				break;
			}
		}
		if (followUpdateCallback)
			followUpdateCallback();
		// A distance of 3 gives Walk3, 6 gives Walk2 and 12 gives Walk1.
		if (d <= kWalk3Distance)
			send(PrincessEvent::Walk3);
		else if (d <= kWalk2Distance)
			send(PrincessEvent::Walk2);
		else
		{
			send(PrincessEvent::Walk1);
			// Reappearing sets the follow time to zero, so she cannot vanish again for distance
			// until the cooldown has passed.
			if (d >= kTeleportDistance && _followTime >= teleportCooldown)
				_behaviourState = Vanishing;
		}
		// No cooldown here: with the player 2 aside and 5 up she vanishes, though he is just 5.4
		// away.
		if (std::fabs(local.x) <= kAboveAside && std::fabs(local.y) >= kAboveHeight)
		{
			_behaviourState = Vanishing;
			break;
		}
		sideStep(side);
		break;
	case Approaching:
		if (approachUpdateCallback)
			approachUpdateCallback();
		if (d <= kTransformDistance)
		{
			_behaviourState = Transforming;
			// The ramp is twice as long as the state, so the aura is still growing at the end:
			// with 3 seconds of transforming it would need 6.
			_auraRamp.start(2.0f * transformDuration, 0.0f, 50.0f);
			_stateTime = 0.0f;
			break;
		}
		send(PrincessEvent::Walk3);
		sideStep(side);
		break;
	case Transforming:
		send(PrincessEvent::Cry);
		_stateTime += dt;
		_auraRamp.update(dt);
		if (ParticlesBody* aura = _princess->getToPrincessAura())
			aura->setStartSize(_auraRamp.getValue());
		if (_stateTime >= transformDuration)
		{
			if (transformedCallback)
				transformedCallback();
			_behaviourState = Idle;
		}
		break;
	case Vanishing:
		if (skeleton)
			skeleton->runAction(engine::FadeOut::create(0.2f));
		CreatureEffects::emitAtBodyUnfiltered(_princess->teleportParticles, mine, 1.0f);
		mine->SetEnabled(false);
		_princess->startSound(Princess::LightEnterSound);
		_behaviourState = Hidden;
		// The follow time doubles as the timer of the Hidden state.
		_followTime = 0.0f;
		break;
	case Hidden:
		_followTime += dt;
		if (_followTime >= hiddenDuration)
			_behaviourState = Reappearing;
		break;
	case Reappearing:
		// Runs while she is faded out and her body is off, so the callback can move her unseen;
		// without one she returns where she vanished.
		if (reappearCallback)
			reappearCallback();
		if (skeleton)
			skeleton->runAction(engine::FadeIn::create(0.2f));
		if (ParticlesBody* particles = _princess->getDisappearingParticles())
			particles->resetSystem();
		mine->SetEnabled(true);
		_princess->startSound(Princess::LightExitSound);
		_behaviourState = Following;
		_followTime = 0.0f;
		break;
	default:
		break;
	}
}
