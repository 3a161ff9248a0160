/*
 * Steers the monster by turning the player's position into a behaviour state and sending orders
 * that the monster's current state may act on or ignore. Callbacks from the monster push the
 * behaviour the other way: a stun starts the recovery timer, and damage taken resumes the chase.
 * They capture this handler, so they are removed on stop and on destruction.
 */
#include "creatures/armormonster/ArmorMonsterHandler.h"

#include "creatures/armormonster/ArmorMonster.h"
#include "creatures/armormonster/ArmorMonsterEvent.h"
#include "player/Player.h"
#include "world/movement/BodyMovementController.h"

#include <box2d/b2_body.h>

#include <cmath>

namespace
{
constexpr float kReachHeight = 4.5f;
constexpr float kAboveAside = 2.0f;
constexpr float kAboveHeight = 4.0f;
} // namespace

ArmorMonsterHandler::ArmorMonsterHandler(ArmorMonster* monster, Player* player)
	: CreatureBehaviourHandler("Handler", monster ? monster->getStateKey() : std::string()), _monster(monster),
	  _player(player)
{
}

ArmorMonsterHandler::~ArmorMonsterHandler()
{
	removeCallbacks();
}

void ArmorMonsterHandler::putCreatureInPlay()
{
	// Start state 1 is waiting; any other start leaves the handler inactive, which update passes
	// over.
	if (_monster)
		_behaviourState = _monster->getStartState() == 1 ? Idle : Inactive;
}

void ArmorMonsterHandler::wireCreature()
{
	if (!_monster)
		return;
	_monster->stunStartedCallback = [this] {
		// The stun is timed from this callback, so time from an earlier stun must not carry over.
		_recoverTime = 0.0f;
		_behaviourState = Recover;
	};
	_monster->damageTakenCallback = [this] { _behaviourState = Follow; };
	_monster->hitBlockedCallback = [this] { knockPlayerBack(); };
	_monster->hitWhileStunnedCallback = [this] { knockPlayerBack(); };
}

bool ArmorMonsterHandler::stop()
{
	removeCallbacks();
	return true;
}

void ArmorMonsterHandler::removeCallbacks()
{
	if (!_monster)
		return;
	_monster->stunStartedCallback = nullptr;
	_monster->damageTakenCallback = nullptr;
	_monster->hitBlockedCallback = nullptr;
	_monster->hitWhileStunnedCallback = nullptr;
}

void ArmorMonsterHandler::knockPlayerBack()
{
	if (_player && !_player->isDead())
		_player->fallBackward(7.0f, 0.2f);
}

void ArmorMonsterHandler::order(int event)
{
	_monster->sendEvent(event, nullptr);
}

void ArmorMonsterHandler::update(float dt)
{
	if (!_monster || !_player || _monster->isInert() || _monster->getStateId() == ArmorMonsterStateId::Dead)
		return;
	b2Body* m = _monster->getMainBody();
	b2Body* p = _player->getMainBody();
	if (!m || !p)
		return;
	const b2Vec2 d = p->GetPosition() - m->GetPosition();
	// Rotating the offset into the monster's own frame keeps side and reach right when its body is
	// tilted.
	const b2Vec2 local = b2MulT(m->GetTransform().q, d);
	const float ax = std::fabs(local.x);
	const float ay = std::fabs(local.y);
	const float dist = d.Length();
	const int side = local.x >= 0.0f ? 2 : 1;
	const bool inReach = ax <= _monster->minAttackDistance && ay <= kReachHeight;
	switch (_behaviourState)
	{
	case Idle:
		// A near player starts the chase if the way is clear; if it is blocked, the monster stays
		// idle but still attacks within reach.
		if (ax > _monster->minFollowPlayerDistance)
		{
			if (_monster->getStateId() != ArmorMonsterStateId::Wait)
				order(ArmorMonsterEvent::Stop);
		}
		else if (!_monster->isBlockedToward(side))
			_behaviourState = Follow;
		else if (inReach)
			order(ArmorMonsterEvent::Attack);
		break;
	case Follow:
		if (inReach)
			_behaviourState = Attack;
		else if (dist > _monster->minFollowPlayerDistance)
		{
			// Each loss of the player gets the full maxFollowTime before the monster gives up.
			_lostTime = 0.0f;
			_behaviourState = Lost;
		}
		else if (_monster->isBlockedToward(side) || (ax <= kAboveAside && ay >= kAboveHeight))
			_monster->stop();
		else
			order(side == 1 ? ArmorMonsterEvent::MoveLeft : ArmorMonsterEvent::MoveRight);
		break;
	case Lost:
		if (inReach)
			_behaviourState = Attack;
		else if (ax <= _monster->minFollowPlayerDistance)
			_behaviourState = Follow;
		else
		{
			_lostTime += dt;
			if (_lostTime >= _monster->maxFollowTime)
				_behaviourState = Idle;
		}
		break;
	case Attack:
		// An attack under way is left to finish, and facing is set before the order because the
		// attack state reads it on entry.
		if (!inReach)
			_behaviourState = Follow;
		else if (_monster->getStateId() != ArmorMonsterStateId::Attack)
		{
			if (BodyMovementController* movement = _monster->getMovement())
				movement->facing = side;
			order(ArmorMonsterEvent::Attack);
		}
		break;
	case Recover:
		_recoverTime += dt;
		if (_recoverTime >= _monster->stanTime)
		{
			// The stunned state takes this stop as its cue to shake off the stun.
			_monster->stop();
			_behaviourState = Follow;
		}
		break;
	default:
		break;
	}
}
