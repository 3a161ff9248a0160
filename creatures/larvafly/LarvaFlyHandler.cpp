/*
 * Runs one larva's attack on the player as a small state machine stepped by update. It moves the
 * larva only by sending it events, which the larva's current state is free to act on or not.
 * Approach leads to Prepare once the larva is near the attack point, and Prepare leads to Attack
 * after an unbroken hover.
 */
#include "creatures/larvafly/LarvaFlyHandler.h"

#include "creatures/larvafly/LarvaFly.h"
#include "creatures/larvafly/LarvaFlyEvent.h"
#include "player/Player.h"

#include <box2d/b2_body.h>

LarvaFlyHandler::LarvaFlyHandler(LarvaFly* larva, Player* player)
	: CreatureBehaviourHandler("Handler", larva ? larva->getStateKey() : std::string()), _larva(larva), _player(player)
{
}

void LarvaFlyHandler::putCreatureInPlay()
{
	_behaviourState = Approach;
}

void LarvaFlyHandler::update(float dt)
{
	if (!_larva || !_player || !_larva->hasState())
		return;
	const int larvaState = _larva->getStateId();
	if (larvaState == LarvaFlyStateId::None || larvaState == LarvaFlyStateId::Death ||
	    larvaState == LarvaFlyStateId::Dead)
		return;
	b2Body* playerBody = _player->getMainBody();
	b2Body* larvaBody = _larva->getMainBody();
	if (!playerBody || !larvaBody)
		return;
	// Until it has hatched it only ever approaches.
	if (larvaState == LarvaFlyStateId::Birth)
		_behaviourState = Approach;
	// The attack point is fixed in the player's body frame, so it moves and turns with the player;
	// the side follows the larva's direction.
	const auto attackPoint = [this, playerBody] {
		return playerBody->GetWorldPoint(_larva->direction == 1 ? _larva->localAttackPointLeft
		                                                        : _larva->localAttackPointRight);
	};
	b2Vec2 point = attackPoint();
	float dist = (point - larvaBody->GetPosition()).Length();
	b2Vec2 look = playerBody->GetPosition();
	if (_behaviourState == Approach)
	{
		_larva->sendEvent(LarvaFlyEvent::Target, &point);
		_larva->sendEvent(LarvaFlyEvent::Look, &look);
		if (dist <= _larva->distanceAttackPrepare)
		{
			// Zeroed on each entry, so a hover broken off through distanceError has to run its
			// full preparingTime again.
			_prepareTime = 0.0f;
			_behaviourState = Prepare;
		}
	}
	else if (_behaviourState == Prepare)
	{
		_prepareTime += dt;
		point = attackPoint();
		dist = (point - larvaBody->GetPosition()).Length();
		_larva->sendEvent(LarvaFlyEvent::Target, &point);
		_larva->sendEvent(LarvaFlyEvent::Look, &look);
		if (dist > _larva->distanceError)
			_behaviourState = Approach;
		else if (_prepareTime >= _larva->preparingTime)
		{
			b2Vec2 at = playerBody->GetPosition();
			_larva->sendEvent(LarvaFlyEvent::StartAttack, &at);
			_behaviourState = Attack;
		}
	}
	else if (_behaviourState == Attack)
	{
		// Within update, only the Birth check above leads out of Attack.
		b2Vec2 at = playerBody->GetPosition();
		_larva->sendEvent(LarvaFlyEvent::Target, &at);
	}
}
