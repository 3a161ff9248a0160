/*
 * Steers one unborn with a state machine stepped by update. Spawn places it near the player, then
 * Appearing waits for the unborn's callback to start Chase. Chase and Attack hand over to each
 * other by distance and by whether the player's back is turned. Orders go out through sendEvent,
 * and the unborn's current state decides whether to take them.
 */
#include "creatures/unborn/UnbornHandler.h"

#include "creatures/unborn/Unborn.h"
#include "creatures/unborn/UnbornEvent.h"
#include "engine/base/RandomHelper.h"
#include "player/Player.h"
#include "world/movement/BodyMovementController.h"
#include "content/format/PhysicsWorld.h"

#include <box2d/b2_body.h>

#include <cmath>

UnbornHandler::UnbornHandler(Unborn* unborn, Player* player)
	: CreatureBehaviourHandler("Handler", unborn ? unborn->getStateKey() : std::string()), _unborn(unborn),
	  _player(player)
{
}

UnbornHandler::~UnbornHandler()
{
	*_alive = false;
}

void UnbornHandler::putCreatureInPlay()
{
	_behaviourState = Idle;
}

void UnbornHandler::wireCreature()
{
	if (!_unborn)
		return;
	// Each callback shares ownership of the flag, so it can still read the false set by the
	// destructor and leave the dead handler alone.
	std::shared_ptr<bool> alive = _alive;
	auto to = [this, alive](int state) {
		return [this, alive, state] {
			if (*alive)
				_behaviourState = state;
		};
	};
	_unborn->deadCallback = to(Idle);
	_unborn->bornCallback = to(Chase);
	_unborn->appearedCallback = to(Chase);
}

bool UnbornHandler::stop()
{
	if (_unborn)
	{
		_unborn->deadCallback = nullptr;
		_unborn->bornCallback = nullptr;
		_unborn->appearedCallback = nullptr;
	}
	return true;
}

void UnbornHandler::update(float)
{
	if (!_unborn || !_player || !_unborn->getMainBody() || !_player->getMainBody())
		return;
	switch (_behaviourState)
	{
	case Spawn:
		spawn();
		break;
	case Chase:
		chase();
		break;
	case Attack:
		attack();
		break;
	case Dismiss:
		_unborn->setDeathState();
		_unborn->emitHardDeathParticles();
		_unborn->restartDisappearingParticles();
		// Left at once, so one dismissal starts one death.
		_behaviourState = Idle;
		break;
	default:
		break;
	}
}

void UnbornHandler::spawn()
{
	b2Body* own = _unborn->getMainBody();
	const PhysicsWorld* world = PhysicsWorld::of(own);
	// Returning here keeps the state at Spawn, so the next update tries again.
	if (!world || !_unborn->getMovement())
		return;
	const int r = engine::RandomHelper::random_int<int>(0, 3);
	const float a = side == 1 ? -10.0f - 10.0f * r : side == 2 ? 10.0f + 10.0f * r : 0.0f;
	const b2Vec2 g = world->getGravity();
	const b2Vec2 c = _player->getMainBody()->GetWorldCenter();
	const float radius = (c - g).Length();
	// The angle from g to the player, turned by a degrees, at the player's own radius. With g at
	// (0, 0), the player at (0, 20), side 2 and r 0, a is 10 and theta about 1.395, which puts the
	// unborn near (3.5, 19.7).
	const float theta = std::atan2(g.y - c.y, g.x - c.x) + 3.14f - a * 0.017453292f;
	_unborn->setTransform(g.x + radius * std::cos(theta), g.y + radius * std::sin(theta), own->GetAngle());
	const b2Vec2 toPlayer = _player->getMainBody()->GetPosition() - own->GetPosition();
	const float angle = own->GetAngle();
	// Set before setAppearingState, whose enter mirrors the skeleton by this facing.
	_unborn->getMovement()->facing = toPlayer.x * std::cos(angle) + toPlayer.y * std::sin(angle) >= 0.0f ? 2 : 1;
	_unborn->setInPlay(true);
	_unborn->setAppearingState();
	_unborn->setLife(_unborn->getMaxLife());
	_behaviourState = Appearing;
}

void UnbornHandler::chase()
{
	if (_player->isDead())
	{
		_unborn->sendEvent(UnbornEvent::Stop);
		return;
	}
	b2Body* own = _unborn->getMainBody();
	const b2Vec2 p = _player->getMainBody()->GetPosition();
	const b2Vec2 u = own->GetPosition();
	const float c = std::cos(own->GetAngle());
	const float s = std::sin(own->GetAngle());
	const b2Vec2 d = p - u;
	// The offset in the unborn's own frame, so left and right hold at any body angle.
	const float x = d.x * c + d.y * s;
	const float y = d.y * c - d.x * s;
	const int toward = x >= 0.0f ? 2 : 1;
	const float distance = d.Length();
	const int facing = _unborn->getMovement() ? _unborn->getMovement()->facing : 0;
	const bool backTurned = _player->getFacing() == facing;
	// The attack starts on the next update; this one still sends a move or a stop.
	if (distance <= 2.5f && backTurned)
		_behaviourState = Attack;
	if (std::fabs(x) <= 2.5f && std::fabs(y) >= 4.5f)
	{
		_unborn->sendEvent(UnbornEvent::Stop);
		return;
	}
	float pace = backTurned && !_player->isLying() && !_player->isFalling() ? 1.0f : 0.5f;
	_unborn->sendEvent(toward == 1 ? UnbornEvent::MoveLeft : UnbornEvent::MoveRight, &pace);
}

void UnbornHandler::attack()
{
	const float distance = (_unborn->getMainBody()->GetPosition() - _player->getMainBody()->GetPosition()).Length();
	const int facing = _unborn->getMovement() ? _unborn->getMovement()->facing : 0;
	// A punch needs no turned back. At distance 2.0 the lunge does, and if the player has turned
	// round the chase resumes.
	if (distance <= 1.4f)
		_unborn->sendEvent(UnbornEvent::SimpleAttack);
	else if (distance <= 2.5f && _player->getFacing() == facing)
		_unborn->sendEvent(UnbornEvent::JumpAttack);
	else
		_behaviourState = Chase;
}
