/*
 * Holds what the boss's states have in common: playing animations, listening to them, stepping the
 * body, and turning event numbers into state changes. In a fight a hit goes through
 * handleCommonEvent, which takes life and picks the next state, and followStandingOrders handles
 * the remaining orders. Cut-scene stances use followScriptedStanding instead, which leaves life
 * alone. wire must run first, because the states work on the owner, skeleton, body and movement it
 * sets.
 */
#include "bosses/otherbro/OtherBroStateController.h"

#include "bosses/otherbro/OtherBro.h"
#include "bosses/otherbro/states/OtherBroRestStateController.h"
#include "bosses/otherbro/states/OtherBroTakeDamageHardStateController.h"
#include "bosses/otherbro/states/OtherBroTakeDamageStateController.h"
#include "bosses/otherbro/states/OtherBroTransformStateController.h"
#include "creatures/common/CreatureDamage.h"
#include "player/damage/PlayerAttackDamageInfo.h"
#include "platform/skeleton/Event.h"
#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/movement/BodyMovementController.h"
#include "world/physics/PhysicsHelpers.h"

#include <cmath>

void OtherBroStateController::wire(OtherBro* owner, SkeletonAnimationBody* skeleton, b2Body* body,
                                   BodyMovementController* movement)
{
	_owner = owner;
	_skeleton = skeleton;
	_body = body;
	_movement = movement;
}

bool OtherBroStateController::handleCommonEvent(int event, void* argument)
{
	if (event != OtherBroEvent::Damage)
		return false;
	auto* info = static_cast<DamageInfo*>(argument);
	// Still answers true: a hit without damage or from another source is used up here, so callers
	// do not go on to read it as an order.
	if (!info || !_owner || info->getDamage() <= 0.0f || info->getType() != DamageType::PlayerAttackDamageInfo)
		return true;
	// A hit inside the cooldown takes no life and does not reset the timer, so quick blows do not
	// prolong his protection.
	if (_owner->getTimeSinceHit() < _owner->getHitCooldown())
		return true;
	const float maximum = _owner->getMaximumLife();
	const float old = _owner->getLife();
	// With a maximum of 9 the marks are 6 and 3. A hit from 7 to 6 already staggers him hard, one
	// from 4 to 3 transforms him, and one from 6 to 5 crosses nothing, as the old life must lie
	// above the mark.
	const float twoThirds = maximum * 2.0f / 3.0f;
	const float oneThird = maximum / 3.0f;
	_owner->setTimeSinceHit(0.0f);
	CreatureDamage::reportPlayerHit(_owner, info, old <= 0.0f);
	OtherBro::startSound(_owner->getBossSound("BOSS_OTHER_TAKE_DAMAGE"));
	_owner->emitHitBlood();
	const float life = old - info->getDamage();
	_owner->setLife(life);
	// A weak hit costs life but changes the state just at a mark or at death; a strong one also
	// staggers him, unless he is in the dark wave or transforming.
	const auto* attack = dynamic_cast<PlayerAttackDamageInfo*>(info);
	const bool strong = attack && attack->isStrongAttack();
	OtherBro::fire(strong ? _owner->onStrongHit : _owner->onWeakHit);

	// The life before the hit decides death: the hit that brings it to 0 is an ordinary one.
	if (old > twoThirds && twoThirds >= life)
		_owner->setState(new OtherBroTakeDamageHardStateController());
	else if (old > oneThird && oneThird >= life)
		_owner->setState(new OtherBroTransformStateController());
	else if (old <= 0.0f)
	{
		OtherBro::fire(_owner->onDeath);
		_owner->setFinalDeathState();
	}
	else if (strong && getStateId() != OtherBroStateId::DarkWave && getStateId() != OtherBroStateId::Transform)
		_owner->setState(new OtherBroTakeDamageStateController());
	return true;
}

void OtherBroStateController::setDirection(int direction)
{
	if (!_skeleton || (direction != 1 && direction != 2))
		return;
	// The absolute value keeps repeated calls from flipping him back: from -0.5, direction 1 gives
	// -0.5 again and direction 2 gives 0.5.
	const float scale = std::fabs(_skeleton->getScaleX());
	_skeleton->setScaleX(direction == 1 ? -scale : scale);
}

void OtherBroStateController::defaultUpdate(float step)
{
	if (_body)
		alignBodyToGravity(_body);
	if (_movement)
		_movement->update(step);
}

void OtherBroStateController::movingUpdate(float step)
{
	if (_body)
		alignBodyToGravity(_body);
	if (_movement)
	{
		// Any other facing leaves the input as it was.
		if (_movement->facing == 1)
			_movement->horizontalInput = -1.0f;
		else if (_movement->facing == 2)
			_movement->horizontalInput = 1.0f;
		_movement->update(step);
	}
}

// The states' callbacks capture their state, so a state that set them calls this on exit;
// otherwise the skeleton could call into a state already left.
void OtherBroStateController::clearListeners()
{
	if (!_skeleton)
		return;
	_skeleton->setCompleteListener(nullptr);
	_skeleton->setEventListener(nullptr);
}

void OtherBroStateController::play(const std::string& animation, bool loop)
{
	if (_skeleton)
		_skeleton->setAnimation(0, animation, loop);
}

void OtherBroStateController::onComplete(std::function<void()> action)
{
	if (_skeleton)
		_skeleton->setCompleteListener([action](int, int) { action(); });
}

void OtherBroStateController::onEvent(std::function<void(const std::string&)> action)
{
	if (_skeleton)
		_skeleton->setEventListener([action](int, const skeleton::Event* event) {
			if (event)
				action(event->getName());
		});
}

void OtherBroStateController::setMoveSpeed(float speed)
{
	if (_movement)
		_movement->moveSpeed = speed;
}

void OtherBroStateController::recoverBurst()
{
	if (!_owner)
		return;
	OtherBro::restartParticles(_owner->getRecoverExplosionParticles());
	OtherBro::startSound(_owner->getBossSound("OTHER_BRO_TAKE_DAMAGE_RECOVER_EXPLOSION"));
}

void OtherBroStateController::followStandingOrders(int event, void* argument, bool resting)
{
	if (handleCommonEvent(event, argument) || !_owner)
		return;
	switch (event)
	{
	case OtherBroEvent::Left:
	case OtherBroEvent::Right:
		// The argument points to an int with the walking pace; without it the order is dropped.
		if (argument)
			_owner->setMovingState(event, *static_cast<int*>(argument));
		break;
	case OtherBroEvent::TeleportIn:
		_owner->setTeleportInState();
		break;
	case OtherBroEvent::Rest:
		if (resting)
			_owner->setState(new OtherBroRestStateController());
		else
			_owner->setRestState();
		break;
	case OtherBroEvent::DarkWave:
		_owner->setDarkWaveState();
		break;
	case OtherBroEvent::Sphere:
		_owner->setSphereState();
		break;
	case OtherBroEvent::Dash:
		if (!resting)
			_owner->setDashState();
		break;
	case OtherBroEvent::RecoverBurst:
		if (!resting)
			recoverBurst();
		break;
	default:
		// Events 5 to 8 become attacks 0 to 3, so event 7 asks for attack 2. Stop and StopEmpty
		// also land here and do nothing.
		if (event >= OtherBroEvent::Attack1 && event <= OtherBroEvent::Attack4)
			_owner->setAttackState(event - OtherBroEvent::Attack1);
		break;
	}
}

void OtherBroStateController::followScriptedStanding(int event, void* argument)
{
	if (!_owner)
		return;
	if (event == OtherBroEvent::Damage)
	{
		// Bypasses handleCommonEvent: no life is taken and no cooldown is checked. A null argument
		// casts to null and is ignored, as is a weak attack.
		const auto* attack = dynamic_cast<PlayerAttackDamageInfo*>(static_cast<DamageInfo*>(argument));
		if (attack && attack->getType() == DamageType::PlayerAttackDamageInfo && attack->isStrongAttack())
		{
			CreatureDamage::reportPlayerHit(_owner, attack);
			_owner->setDeathEmptyState();
		}
	}
	else if ((event == OtherBroEvent::Left || event == OtherBroEvent::Right) && argument)
		_owner->setMovingState(event, *static_cast<int*>(argument));
}
