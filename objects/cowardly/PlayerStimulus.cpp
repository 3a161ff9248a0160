/*
 * Reports the player's main body position as the stimulus point and switches the stimulus off when
 * player or body is null.
 */
#include "objects/cowardly/PlayerStimulus.h"

#include "world/objects/BaseWorldObject.h"

#include <box2d/box2d.h>

engine::Vec2 PlayerStimulus::getStimulusPosition()
{
	b2Body* body = _player ? _player->getMainBody() : nullptr;
	if (!body)
		return engine::Vec2(0.0f, 0.0f);
	const b2Vec2& origin = body->GetPosition();
	return engine::Vec2(origin.x, origin.y);
}

bool PlayerStimulus::isStimulating()
{
	return _player && _player->getMainBody();
}
