/*
 * Steers a headless by turning the player's relative position into events for its current state.
 * An update first measures a Sight, then runs the branch for _behaviourState: asleep waits, alert
 * turns on the spot, follow walks and attack swings. The branches change _behaviourState directly
 * but can merely ask the headless to act, so the two may differ for a while: the mind is already
 * Alert while the body is still getting up.
 */
#include "creatures/headless/HeadlessHandler.h"

#include "creatures/headless/Headless.h"
#include "creatures/headless/HeadlessEvent.h"
#include "engine/base/RandomHelper.h"
#include "media/sound/SoundIds.h"
#include "player/Player.h"
#include "world/movement/BodyMovementController.h"

#include <box2d/b2_body.h>

#include <cmath>

namespace
{
/// The pace the move events carry; the walk speed is the headless's own.
float g_pace = 0.5f;
} // namespace

HeadlessHandler::HeadlessHandler(Headless* headless, Player* player)
	: CreatureBehaviourHandler("Handler", headless ? headless->getStateKey() : std::string()),
	  _headless(headless), _player(player)
{
}

bool HeadlessHandler::isCreatureDead() const
{
	return _headless && _headless->getStateId() == HeadlessStateId::Dead;
}

bool HeadlessHandler::isCreatureRestored() const
{
	return _headless && _headless->wasRestored();
}

void HeadlessHandler::putCreatureInPlay()
{
	if (!_headless)
		return;
	_headless->initialiseState();
	switch (_headless->getInitialState())
	{
	case Headless::STAND:
		_behaviourState = Alert;
		break;
	// Off has no case in update, so the handler leaves such a headless alone.
	case Headless::NONE:
		_behaviourState = Off;
		break;
	default:
		_behaviourState = Asleep;
		break;
	}
}

bool HeadlessHandler::look(Sight& sight) const
{
	b2Body* own = _headless ? _headless->getMainBody() : nullptr;
	b2Body* target = _player ? _player->getMainBody() : nullptr;
	if (!own || !target)
		return false;
	const b2Vec2 d = target->GetPosition() - own->GetPosition();
	const float angle = own->GetAngle();
	sight.distance = d.Length();
	// Rotates the offset into the headless's own frame, so sides stay right when the body is
	// tilted. With the body at 90 degrees and the player at offset (0, 2), localX is 2 and localY
	// is 0, which gives side 2.
	sight.localX = d.x * std::cos(angle) + d.y * std::sin(angle);
	sight.localY = -d.x * std::sin(angle) + d.y * std::cos(angle);
	sight.side = sight.localX < 0.0f ? 1 : sight.localX > 0.0f ? 2 : 0;
	return true;
}

bool HeadlessHandler::playerDead() const
{
	return _player && _player->isDead();
}

int HeadlessHandler::facing() const
{
	BodyMovementController* movement = _headless->getMovement();
	return movement ? movement->facing : 0;
}

void HeadlessHandler::face(int side)
{
	if (side == 1)
		_headless->sendEvent(HeadlessEvent::MoveLeft, &g_pace);
	else if (side == 2)
		_headless->sendEvent(HeadlessEvent::MoveRight, &g_pace);
}

void HeadlessHandler::send(int event)
{
	_headless->sendEvent(event, nullptr);
}

void HeadlessHandler::update(float dt)
{
	if (!_headless || _headless->getStateId() == HeadlessStateId::Dead)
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
			send(HeadlessEvent::Stop);
		}
		break;
	case Alert:
		alert(sight);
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

void HeadlessHandler::alert(const Sight& sight)
{
	if (_headless->getStateId() == HeadlessStateId::Standing)
	{
		// A turn on the spot: it starts walking the new way and stops at once.
		if (sight.side != 0 && sight.side != facing())
		{
			face(sight.side);
			send(HeadlessEvent::Stop);
		}
	}
	else
		send(HeadlessEvent::Stop);
	if (sight.distance <= _headless->minDistanceToFollowPlayer && !playerDead())
	{
		// A wall between the two keeps the mind in Alert, yet a player within attack reach still
		// gets a swing.
		if (!_headless->isSideBlocked(sight.side))
			_behaviourState = Follow;
		else if (sight.distance <= _headless->minDistanceToAttack)
			send(HeadlessEvent::Attack);
	}
}

void HeadlessHandler::follow(const Sight& sight, float dt)
{
	const float attackReach = _headless->minDistanceToAttack;
	const float followReach = _headless->minDistanceToFollowPlayer;
	const float standReach = _headless->minDistanceToStand;
	if (sight.distance <= attackReach)
	{
		// Too far above or below to be hit: it stops but stays in Follow, ready for the player to
		// come level.
		if (std::fabs(sight.localY) > 1.5f)
			send(HeadlessEvent::Stop);
		else
		{
			face(sight.side);
			_behaviourState = Attack;
		}
		return;
	}
	// The margin keeps the mind from flipping between Alert and Follow at the edge. With a follow
	// reach of 6 and a stand reach of 4, following starts at 6 but the player counts as lost only
	// beyond 8.
	if (sight.distance > followReach + std::fabs(followReach - standReach))
	{
		_lostTimer += dt;
		// The limit is drawn anew on each update, between 3 and 5, so the wait varies and tends
		// toward the shorter end.
		if (_lostTimer >= 3.0f + 2.0f * engine::rand_0_1())
		{
			_lostTimer = 0.0f;
			_behaviourState = Alert;
		}
		return;
	}
	_followTimer += dt;
	if (_followTimer >= 3.0f + 2.0f * engine::rand_0_1())
	{
		_followTimer = 0.0f;
		if (!_headless->isSideBlocked(sight.side))
			_headless->startSound(SoundId::HEADLESS_SEE_PLAYER);
	}
	if (sight.side == 0)
		return;
	if (_headless->isSideBlocked(sight.side))
	{
		if (sight.side == 1)
			send(HeadlessEvent::Stop);
		else
			_headless->stop();
		_behaviourState = Alert;
		return;
	}
	// With the player nearly overhead or underfoot, walking on would only make it pace back and
	// forth, so it halts.
	if (std::fabs(sight.localY) > 1.5f && std::fabs(sight.localX) <= attackReach)
		_headless->stop();
	else
		face(sight.side);
}

void HeadlessHandler::attack(const Sight& sight)
{
	const float reach = _headless->minDistanceToAttack;
	// A tenth of slack over the reach that started the attack: with a reach of 2 it keeps swinging
	// up to 2.2. A player who slips behind it sends it back to Follow, which turns it round.
	if (sight.distance <= reach + 0.1f * reach && sight.side == facing())
	{
		// A finished swing returns to standing by itself, so the next update gets through here and
		// starts another.
		if (_headless->getStateId() != HeadlessStateId::Attack)
			send(HeadlessEvent::Attack);
		if (playerDead())
			_behaviourState = Alert;
		return;
	}
	_behaviourState = Follow;
}
