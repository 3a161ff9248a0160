/*
 * Runs the wall's one-time fade, guarded by a flag.
 */
#include "player/PlayerHouseWall.h"

#include "engine/actions/ActionInterval.h"
#include "engine/nodes/Node.h"
#include "world/objects/ObjectType.h"

int PlayerHouseWall::getType()
{
	return ObjectType::PlayerHouseWall;
}

void PlayerHouseWall::fadeOut()
{
	if (!_fadePending)
		return;
	// Cleared even without a node, so that call uses up the fade.
	_fadePending = false;
	if (engine::Node* node = getMainNode())
		node->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), engine::FadeTo::create(0.8f, 0), nullptr));
}
