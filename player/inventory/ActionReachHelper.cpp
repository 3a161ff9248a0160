/*
 * Sets off the action objects whose applicable fixtures overlap the player's main fixture. The
 * overlap test is static, so the inventory side uses it as well, and it works from the present
 * poses rather than from stored contacts.
 */
#include "player/inventory/ActionReachHelper.h"

#include "player/Player.h"
#include "world/objects/InteractionActionObject.h"
#include "world/objects/WorldObject.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>

ActionReachHelper::ActionReachHelper(Player* player, std::vector<InteractionActionObject*> actionObjects)
	: _player(player)
	, _actionObjects(std::move(actionObjects))
{
}

bool ActionReachHelper::isInReach(Player* player, b2Fixture* fixture)
{
	b2Fixture* mine = player ? player->getMainFixture() : nullptr;
	if (!mine || !fixture || fixture == mine)
		return false;
	// Tests the shapes themselves, child 0 of each, so overlapping bounding boxes alone are not
	// enough.
	return b2TestOverlap(mine->GetShape(), 0, fixture->GetShape(), 0, mine->GetBody()->GetTransform(),
	                     fixture->GetBody()->GetTransform());
}

void ActionReachHelper::triggerApplicableActionObjects()
{
	for (InteractionActionObject* object : _actionObjects)
	{
		auto* world = dynamic_cast<WorldObject*>(object);
		if (!world)
			continue;
		for (b2Fixture* fixture : world->getApplicableFixtures())
			if (isInReach(_player, fixture))
				object->performAction();
	}
}
