/*
 * Steers the moon from two readings taken in update: the side of the boss body the player is on
 * and his distance. The boss's state id picks the reaction, and flyStep turns the readings into
 * events. The boss is changed only through sendEvent, and the shot timer is all that is kept
 * between steps.
 */
#include "levels/chapter1/level7/BossMoonHandler.h"

#include "bosses/moon/BossMoon.h"
#include "bosses/moon/BossMoonEvent.h"
#include "engine/base/RandomHelper.h"
#include "player/Player.h"

#include <box2d/b2_body.h>

#include <cmath>

namespace
{
constexpr int kFly = 5;
constexpr int kAttackShot = 13;
} // namespace

BossMoonHandler::BossMoonHandler(BossMoon* boss, Player* player) : _boss(boss), _player(player)
{
}

// Projects the offset to the player on the body's local x axis, so the answer turns with the boss:
// at 90 degrees a player 3 above gives 3 * sin = 3, side 2. Naught counts as side 2.
int BossMoonHandler::playerSide() const
{
	const b2Body* body = _boss->getMainBody();
	const b2Vec2 p = _player->getMainBody()->GetPosition();
	const b2Vec2 b = body->GetPosition();
	const float angle = body->GetAngle();
	return (p.x - b.x) * std::cos(angle) + (p.y - b.y) * std::sin(angle) >= 0.0f ? 2 : 1;
}

void BossMoonHandler::update(float dt)
{
	if (!_boss || !_player || !_boss->getMainBody() || !_player->getMainBody())
		return;
	if (_player->getCurrentState() && _player->isDead())
		return;
	const int facing = _boss->getDirection();
	const int side = playerSide();
	const float distance = (_boss->getMainBody()->GetWorldCenter() - _player->getMainBody()->GetWorldCenter()).Length();
	const int state = _boss->getStateId();
	if (state == kFly)
		flyStep(side, facing, distance, dt);
	else if (state == kAttackShot)
	{
		// It may turn while shooting, but never attacks from this state.
		if (side == 2 && facing == 1)
			_boss->sendEvent(BossMoonEvent::TurnRight);
		else if (side == 1 && facing == 2)
			_boss->sendEvent(BossMoonEvent::TurnLeft);
	}
}

void BossMoonHandler::flyStep(int side, int facing, float distance, float dt)
{
	// A close attack is chosen only in the step the moon turns to the player.
	if (side == 2 && facing == 1)
	{
		_boss->sendEvent(BossMoonEvent::TurnRight);
		if (distance <= kCloseDistance)
			_boss->sendEvent(BossMoonEvent::Attack);
	}
	else if (side == 1 && facing == 2)
	{
		_boss->sendEvent(BossMoonEvent::TurnLeft);
		if (distance <= kCloseDistance)
			_boss->sendEvent(engine::RandomHelper::random_int<int>(0, 9) < 5 ? BossMoonEvent::Attack : BossMoonEvent::Eat);
	}
	// Grows in flight only, since update calls flyStep for no other state; the reset drops
	// whatever ran past 3 s.
	_shotTimer += dt;
	if (_shotTimer >= kShotPeriod)
	{
		_boss->sendEvent(BossMoonEvent::Shot);
		_shotTimer = 0.0f;
	}
}
