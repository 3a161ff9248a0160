/*
 * Steers one larva on each update by comparing its state with the player's and the boss's, then
 * sending it events. The checks run in order of priority: a dead player, a boss in state 16 or 17,
 * the larva's own state 0, and last the chase.
 */
#include "levels/chapter2/level16/SmallLarvaHandler.h"

#include "app/state/StateFileStorage.h"
#include "bosses/larva/BossLarva.h"
#include "creatures/larvasmall/LarvaSmall.h"
#include "creatures/larvasmall/LarvaSmallEvent.h"
#include "player/Player.h"
#include "app/state/ObjectState.h"

#include <box2d/b2_body.h>

#include <cmath>

SmallLarvaHandler::SmallLarvaHandler(LarvaSmall* larva, Player* player, BossLarva* boss)
	: _larva(larva), _player(player), _boss(boss),
	  _stateKey(makeStateKey("SmallLarvaHandler" + (larva ? larva->getStateKey() : std::string())))
{
}

ObjectState* SmallLarvaHandler::save()
{
	return new ObjectState(Json::Value(), &_stateKey);
}

void SmallLarvaHandler::update(float)
{
	if (!_larva || !_player)
		return;
	if (_player->isDead())
	{
		_larva->sendEvent(LarvaSmallEvent::LieDown);
		return;
	}
	// Without a boss the state reads 0, so the larva still hunts.
	const int bossState = _boss ? _boss->getStateId() : 0;
	const int id = _larva->getStateId();
	if (bossState == 16 || bossState == 17)
	{
		if (id != 0 && id != 7 && id != 8)
			_larva->setDeathState();
		return;
	}
	if (id == 0)
		return;
	b2Body* body = _larva->getMainBody();
	b2Body* playerBody = _player->getMainBody();
	if (!body || !playerBody)
		return;
	const b2Vec2 d = playerBody->GetPosition() - body->GetPosition();
	const float a = body->GetAngle();
	// Projects the offset onto the larva's own axis, so sides follow its rotation: a player 2 m to
	// the left gives -2 and dir 1 at angle 0, but +2 and dir 2 at half a turn.
	const float dot = d.x * std::cos(a) + d.y * std::sin(a);
	const int dir = dot < 0.0f ? 1 : (dot > 0.0f ? 2 : 0);
	// The side it faces, not the way it last moved: a larva lying still or thrown back by a blow
	// may face away from its last step.
	if (dir == _larva->getFacing() && d.Length() <= 2.7f)
		_larva->sendEvent(LarvaSmallEvent::Bite);
	float speed = 0.5f;
	if (dir == 1)
		_larva->sendEvent(LarvaSmallEvent::MoveLeft, &speed);
	else if (dir == 2)
		_larva->sendEvent(LarvaSmallEvent::MoveRight, &speed);
}
