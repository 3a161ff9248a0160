/*
 * Builds a player state from three closures that share one saved collision filter. Entering saves
 * and replaces the filter, updating pins the player to the boss's right arm body, and leaving puts
 * the filter back. The closures hold player and boss by bare pointer, so both must outlive the
 * state.
 */
#include "levels/chapter1/level7/Level7GrabbedState.h"

#include "bosses/moon/BossMoon.h"
#include "player/Player.h"
#include "player/states/CustomStateController.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/movement/BodyMovementController.h"
#include "world/properties/BodyUserData.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <memory>

namespace
{
void stopBody(b2Body* body)
{
	if (!body || body->GetType() == b2_staticBody)
		return;
	body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
	body->SetAngularVelocity(0.0f);
}
} // namespace

CustomStateController* Level7GrabbedState::create(Player* player, BossMoon* boss)
{
	if (!player || !boss)
		return nullptr;
	// The filter the player had before the grab; the state's three steps share it.
	auto backup = std::make_shared<b2Filter>();
	auto* state = new CustomStateController();
	state->onEnter = [player, backup] {
		stopBody(player->getMainBody());
		if (BodyMovementController* movement = player->getMovementController())
			movement->velocityWriteDisabled = true;
		if (b2Fixture* fixture = player->getMainFixture())
		{
			*backup = fixture->GetFilterData();
			// Box2D lets two fixtures meet when each one's mask holds the other's category, so
			// zeros refuse contact. The group must be 0 too, because a shared non-zero group is
			// judged before the masks.
			b2Filter none;
			none.categoryBits = 0;
			none.maskBits = 0;
			none.groupIndex = 0;
			fixture->SetFilterData(none);
		}
		if (SkeletonAnimationBody* skeleton = player->getSkeleton())
			skeleton->setAnimation(0, "Grabbed", true);
	};
	state->onUpdate = [player, boss](float) {
		b2Body* body = player->getMainBody();
		b2Body* arm = boss->getArmRightBody();
		if (!body || !arm)
			return;
		// Cleared at each update, or speed gathered since the last one would carry the body off
		// the arm.
		stopBody(body);
		body->SetTransform(arm->GetPosition(), body->GetAngle());
		// Drawn where it is now, not blended from where it was.
		resetBodyInterpolation(BodyUserData::of(body));
	};
	state->onExit = [player, backup] {
		if (b2Fixture* fixture = player->getMainFixture())
			fixture->SetFilterData(*backup);
		if (BodyMovementController* movement = player->getMovementController())
			movement->velocityWriteDisabled = false;
		stopBody(player->getMainBody());
	};
	return state;
}
