/*
 * Decides at each update what the fast headless does next, from where the player is in the
 * creature's own rotated frame, and sends the choice as events to its current state. The behaviour
 * state kept here is separate from the creature's state: it goes from Asleep through Alert and
 * Approach to Dash or Follow and on to Attack, and drops back to Alert when the player is lost or
 * a wall is in the way. Callbacks set on the creature report the end of a dash or a flinch and
 * move the behaviour state on.
 */
#include "creatures/headlessfast/HeadlessFastHandler.h"

#include "creatures/headlessfast/HeadlessFast.h"
#include "creatures/headlessfast/HeadlessFastEvent.h"
#include "engine/base/RandomHelper.h"
#include "media/sound/SoundIds.h"
#include "player/Player.h"
#include "world/movement/BodyMovementController.h"

#include <box2d/b2_body.h>

#include <cmath>

namespace
{
// Move events carry a pointer to their pace, so the value needs storage of its own; it is not
// const because sendEvent() takes a plain void pointer.
float g_pace = 0.5f;
} // namespace

HeadlessFastHandler::HeadlessFastHandler(HeadlessFast* headless, Player* player)
	: CreatureBehaviourHandler("HeadlessFastHandler", headless ? headless->getStateKey() : std::string()),
	  _headless(headless), _player(player)
{
}

bool HeadlessFastHandler::isCreatureDead() const
{
	return _headless && _headless->getStateId() == HeadlessFastStateId::Dead;
}

bool HeadlessFastHandler::isCreatureRestored() const
{
	return _headless && _headless->wasRestored();
}

void HeadlessFastHandler::putCreatureInPlay()
{
	if (!_headless)
		return;
	_headless->initialiseState();
	switch (_headless->getInitialState())
	{
	case HeadlessFast::STAND:
		_behaviourState = Alert;
		break;
	case HeadlessFast::NONE:
		// update() has no case for Off, so the handler sends such a headless nothing while it
		// stays in that state.
		_behaviourState = Off;
		break;
	default:
		_behaviourState = Asleep;
		break;
	}
}

void HeadlessFastHandler::wireCreature()
{
	if (!_headless)
		return;
	// Each callback holds its own share of the flag, so it can still be read after the handler is
	// gone.
	std::shared_ptr<bool> alive = _alive;
	_headless->onDashFinished = [this, alive] {
		if (*alive)
			_behaviourState = Follow;
	};
	_headless->onTakeDamageFinished = [this, alive] {
		// Only a flinch that interrupts an attack leads to a new dash; in the other behaviour
		// states the handler carries on as before.
		if (*alive && _behaviourState == Attack)
			_behaviourState = Dash;
	};
}

HeadlessFastHandler::~HeadlessFastHandler()
{
	*_alive = false;
}

bool HeadlessFastHandler::stop()
{
	if (_headless)
	{
		_headless->onDashFinished = nullptr;
		_headless->onTakeDamageFinished = nullptr;
	}
	return true;
}

bool HeadlessFastHandler::look(Sight& sight) const
{
	b2Body* own = _headless ? _headless->getMainBody() : nullptr;
	b2Body* target = _player ? _player->getMainBody() : nullptr;
	if (!own || !target)
		return false;
	const b2Vec2 d = target->GetPosition() - own->GetPosition();
	const float angle = own->GetAngle();
	sight.distance = d.Length();
	// Turns the world offset back by the body's angle. For a body rotated by 90 degrees, an offset
	// of (0, 2) becomes localX 2 and localY 0, so the side is 2; unrotated, (-3, 1) gives side 1.
	sight.localX = d.x * std::cos(angle) + d.y * std::sin(angle);
	sight.localY = -d.x * std::sin(angle) + d.y * std::cos(angle);
	sight.side = sight.localX < 0.0f ? 1 : sight.localX > 0.0f ? 2 : 0;
	return true;
}

bool HeadlessFastHandler::playerDead() const
{
	return _player && _player->isDead();
}

int HeadlessFastHandler::facing() const
{
	BodyMovementController* movement = _headless->getMovement();
	return movement ? movement->facing : 0;
}

// Side 0, the player exactly above or below, sends nothing.
void HeadlessFastHandler::face(int side)
{
	if (side == 1)
		_headless->sendEvent(HeadlessFastEvent::MoveLeft, &g_pace);
	else if (side == 2)
		_headless->sendEvent(HeadlessFastEvent::MoveRight, &g_pace);
}

void HeadlessFastHandler::send(int event)
{
	_headless->sendEvent(event, nullptr);
}

void HeadlessFastHandler::update(float dt)
{
	if (!_headless || _headless->getStateId() == HeadlessFastStateId::Dead)
		return;
	Sight sight;
	if (!look(sight))
		return;
	switch (_behaviourState)
	{
	case Asleep:
		if (sight.distance <= _headless->minDistanceToStand)
		{
			_behaviourState = Alert;
			send(HeadlessFastEvent::Stop);
		}
		break;
	case Alert:
		alert(sight);
		break;
	case Approach:
		approach(sight, dt);
		break;
	case Dash:
		// Repeated until the creature reports the Dash state, so a dash that was not taken is
		// asked for again. onDashFinished is what moves the behaviour on to Follow.
		if (_headless->getStateId() != HeadlessFastStateId::Dash)
			send(HeadlessFastEvent::Dash);
		break;
	case Follow:
		follow(sight, dt);
		break;
	case Attack:
		attack(sight);
		break;
	default:
		break;
	}
}

void HeadlessFastHandler::alert(const Sight& sight)
{
	if (_headless->getStateId() == HeadlessFastStateId::Standing)
	{
		if (sight.side != 0 && sight.side != facing())
		{
			// The move event makes it turn, and the Stop right after it keeps it from walking on.
			face(sight.side);
			send(HeadlessFastEvent::Stop);
		}
	}
	else
		send(HeadlessFastEvent::Stop);
	if (sight.distance <= _headless->minDistanceToFollowPlayer && !playerDead())
	{
		// A wall on the player's side keeps it Alert, but it may still swing. With an attack reach
		// of 1 and the player within follow distance, localX 0.8 and localY 2 bring a swing, while
		// localY 3 does not.
		if (!_headless->isSideBlocked(sight.side))
			_behaviourState = Approach;
		else if (std::fabs(sight.localX) <= _headless->minDistanceToAttack && std::fabs(sight.localY) <= 2.7f)
			send(HeadlessFastEvent::Attack);
	}
}

void HeadlessFastHandler::followTimerStep(const Sight& sight, float dt)
{
	_followTimer += dt;
	// The limit is drawn anew on every call, between 3 and 5 seconds: nothing happens before 3,
	// and at 4 seconds a draw of up to 0.5 is enough.
	if (_followTimer >= 3.0f + 2.0f * engine::rand_0_1())
	{
		_followTimer = 0.0f;
		if (!_headless->isSideBlocked(sight.side))
			_headless->startSound(SoundId::HEADLESS_FAST_SEE_PLAYER);
	}
}

void HeadlessFastHandler::lostTimerStep(float dt)
{
	// The timer is cleared only when it fires, so separate spells out of reach add up.
	_lostTimer += dt;
	if (_lostTimer >= 3.0f + 2.0f * engine::rand_0_1())
	{
		_lostTimer = 0.0f;
		_behaviourState = Alert;
	}
}

void HeadlessFastHandler::approach(const Sight& sight, float dt)
{
	const float attackReach = _headless->minDistanceToAttack;
	const float followReach = _headless->minDistanceToFollowPlayer;
	const float standReach = _headless->minDistanceToStand;
	if (sight.distance <= _headless->minDistanceToDash)
	{
		// Too far above or below for a dash: it stops and stays in Approach until the heights
		// match.
		if (std::fabs(sight.localY) > 1.5f)
		{
			send(HeadlessFastEvent::Stop);
			return;
		}
		face(sight.side);
		// A dash only at a player in front of it who is not pressed against something there.
		BodyMovementController* playerMovement = _player ? _player->getMovementController() : nullptr;
		// Read after face(), so that the test below sees the facing that results from the turn.
		const int side = facing();
		const bool playerFree =
			playerMovement && ((side == 1 && !playerMovement->hitLeft) || (side == 2 && !playerMovement->hitRight));
		_behaviourState = sight.side == side && playerFree ? Dash : Follow;
		return;
	}
	// The margin keeps it from giving up right at the follow distance: with follow 10 and stand 6,
	// the player counts as lost beyond 14.
	if (sight.distance > followReach + std::fabs(followReach - standReach))
	{
		lostTimerStep(dt);
		return;
	}
	followTimerStep(sight, dt);
	if (sight.side == 1)
	{
		if (_headless->isSideBlocked(1))
		{
			send(HeadlessFastEvent::Stop);
			_behaviourState = Alert;
		}
		else if (std::fabs(sight.localY) > 1.5f && std::fabs(sight.localX) <= attackReach)
			_headless->stop();
		else
			face(1);
	}
	else if (sight.side == 2)
	{
		if (_headless->isSideBlocked(2))
		{
			_headless->stop();
			_behaviourState = Alert;
		}
		else if (std::fabs(sight.localY) > 1.5f && std::fabs(sight.localX) <= 2.0f)
			_headless->stop();
		else
			face(2);
	}
}

void HeadlessFastHandler::follow(const Sight& sight, float dt)
{
	const float attackReach = _headless->minDistanceToAttack;
	const float followReach = _headless->minDistanceToFollowPlayer;
	const float standReach = _headless->minDistanceToStand;
	if (sight.distance <= attackReach)
	{
		if (std::fabs(sight.localY) > 1.5f)
			send(HeadlessFastEvent::Stop);
		else
		{
			// Turning comes first because attack() swings only when the creature faces the player.
			face(sight.side);
			_behaviourState = Attack;
		}
		return;
	}
	if (sight.distance > followReach + std::fabs(followReach - standReach))
	{
		lostTimerStep(dt);
		return;
	}
	followTimerStep(sight, dt);
	if (sight.side == 0)
		return;
	if (_headless->isSideBlocked(sight.side))
	{
		_headless->stop();
		// Alert decides afresh from here: it approaches again once the side is free, or swings if
		// the player is within reach.
		_behaviourState = Alert;
		return;
	}
	if (std::fabs(sight.localY) > 1.5f && std::fabs(sight.localX) <= attackReach)
		_headless->stop();
	else
		face(sight.side);
}

void HeadlessFastHandler::attack(const Sight& sight)
{
	// Checked in order of distance. With an attack reach of 3, a player at 1.5 brings a new dash,
	// one at 3.2 a swing if faced, as the limit is 3.3, and one at 3.5 sends it back to Approach.
	if (sight.distance <= 1.9f)
	{
		_behaviourState = Dash;
		return;
	}
	const float reach = _headless->minDistanceToAttack;
	if (sight.distance <= reach + 0.1f * reach && sight.side == facing())
	{
		if (_headless->getStateId() != HeadlessFastStateId::Attack)
			send(HeadlessFastEvent::Attack);
		// In Alert a dead player is neither approached nor attacked, so the swings end here.
		if (playerDead())
			_behaviourState = Alert;
		return;
	}
	_behaviourState = Approach;
}
