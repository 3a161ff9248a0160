/*
 * Drives the monster from the player's position on each update. The distance and the player's side
 * are measured first, then a switch on _behaviourState sends orders and picks the next behaviour.
 * The monster runs its own animation states beside this, and the two are kept in step through
 * getStateId and the callbacks set in wireCreature: a finished attack starts the rest, while a
 * recoil or light hit returns to the chase. Those callbacks capture this handler, so both stop and
 * the destructor take them off.
 */
#include "creatures/flymonster/FlyMonsterHandler.h"

#include "creatures/flymonster/FlyMonster.h"
#include "creatures/flymonster/FlyMonsterEvent.h"
#include "player/Player.h"
#include "world/movement/BodyMovementController.h"

#include <box2d/b2_body.h>

#include <cmath>

namespace
{
constexpr float kAbove = 2.5f;
constexpr float kHoldBand = 1.0f;
} // namespace

FlyMonsterHandler::FlyMonsterHandler(FlyMonster* monster, Player* player)
	: CreatureBehaviourHandler("Handler", monster ? monster->getStateKey() : std::string()), _monster(monster),
	  _player(player)
{
}

FlyMonsterHandler::~FlyMonsterHandler()
{
	removeCallbacks();
}

bool FlyMonsterHandler::isCreatureDead() const
{
	const int state = _monster ? _monster->getStateId() : FlyMonsterStateId::None;
	return state == FlyMonsterStateId::Death || state == FlyMonsterStateId::Dead;
}

void FlyMonsterHandler::putCreatureInPlay()
{
	if (!_monster)
		return;
	if (_monster->getStartState() == FlyMonsterStateId::Sit)
	{
		_monster->setSitState();
		_behaviourState = Asleep;
	}
	else
		_behaviourState = Inactive;
}

void FlyMonsterHandler::wireCreature()
{
	if (!_monster)
		return;
	_monster->attackFinishedCallback = [this] {
		// Ignored once the behaviour has moved on, so a late finish cannot force a rest on a
		// monster that is chasing.
		if (_behaviourState == Attack)
		{
			_restingTime = 0.0f;
			_behaviourState = Rest;
		}
	};
	_monster->damageTakenCallback = [this] { _behaviourState = Chase; };
	_monster->lightHitCallback = [this] { _behaviourState = Chase; };
}

bool FlyMonsterHandler::stop()
{
	removeCallbacks();
	return true;
}

void FlyMonsterHandler::removeCallbacks()
{
	if (!_monster)
		return;
	_monster->attackFinishedCallback = nullptr;
	_monster->damageTakenCallback = nullptr;
	_monster->lightHitCallback = nullptr;
}

void FlyMonsterHandler::order(int event)
{
	_monster->sendEvent(event, nullptr);
}

void FlyMonsterHandler::update(float dt)
{
	if (!_monster || !_player || _monster->isInert() || _monster->getStateId() == FlyMonsterStateId::Dead)
		return;
	b2Body* m = _monster->getMainBody();
	b2Body* p = _player->getMainBody();
	if (!m || !p)
		return;
	const b2Vec2 d = p->GetPosition() - m->GetPosition();
	// Turns the offset into the monster's own frame, so left, right and above still hold when its
	// body is rotated.
	const b2Vec2 local = b2MulT(m->GetTransform().q, d);
	const float dist = d.Length();
	// 1 is left and 2 is right, the values movement->facing uses; an offset of exactly 0 counts as
	// right.
	const int side = local.x >= 0.0f ? 2 : 1;
	const float wake = _monster->minWakeUpDistance;
	const float reach = _monster->minAttackDistance;
	const float follow = _monster->maxFollowTime;
	const bool attacking = _monster->getStateId() == FlyMonsterStateId::Attack;
	switch (_behaviourState)
	{
	case Asleep:
		if (dist <= wake)
		{
			_monster->startSound(FlyMonster::WakeSound);
			_behaviourState = Awake;
		}
		else if (_monster->getStateId() != FlyMonsterStateId::Sit)
			order(FlyMonsterEvent::SitDown);
		break;
	case Awake:
		if (dist <= wake)
			_behaviourState = Chase;
		else
		{
			_lostTime = 0.0f;
			_behaviourState = Lost;
		}
		break;
	case Lost:
		if (dist <= wake)
		{
			// With that side blocked it stays Lost, and the timer stands still while the player is
			// in range.
			if (!_monster->isBlockedToward(side))
				_behaviourState = Chase;
		}
		else
		{
			_lostTime += dt;
			if (_lostTime >= follow)
				_behaviourState = Asleep;
		}
		break;
	case Chase:
		if (dist <= reach)
			_behaviourState = Attack;
		else if (dist > wake)
		{
			_chaseLostTime = 0.0f;
			_behaviourState = ChaseLost;
		}
		else if (local.y > kAbove || std::fabs(local.x) < reach * 0.5f || _monster->isBlockedToward(side))
			order(FlyMonsterEvent::Halt);
		else if (side == 1)
			_monster->moveLeft();
		else
			_monster->moveRight();
		break;
	case ChaseLost:
		if (dist <= wake)
			_behaviourState = Chase;
		else
		{
			_chaseLostTime += dt;
			// Awake leads on to Lost, which waits the same time again: with 1 second, sleep comes
			// after about 2 seconds out of range.
			if (_chaseLostTime >= follow)
				_behaviourState = Awake;
		}
		break;
	case Attack:
		if (dist <= reach)
		{
			if (!attacking)
			{
				// Set before the order, because the attack's enter copies this facing and keeps it
				// to the end.
				if (BodyMovementController* movement = _monster->getMovement())
					movement->facing = side;
				order(FlyMonsterEvent::Attack);
			}
			else if (std::fabs(dist - reach) < kHoldBand)
				order(FlyMonsterEvent::Halt);
			else if (local.x >= 0.0f) // too close: back away
				_monster->moveLeft();
			else
				_monster->moveRight();
		}
		else if (!attacking)
			_behaviourState = Chase;
		else if (local.x >= 0.0f) // too far: close in
			_monster->moveRight();
		else
			_monster->moveLeft();
		break;
	case Rest:
		_restingTime += dt;
		if (_restingTime >= _monster->restTime)
			_behaviourState = Chase;
		break;
	default:
		break;
	}
}
